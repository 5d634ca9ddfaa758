// SPDX-License-Identifier: GPL-3.0-or-later
// A test VFS for SQLite that counts the operations that change files on disk and can kill the
// process (SIGKILL) right before one of them: a crash at an exact, repeatable point.
#pragma once

namespace storetest {

// Makes the counting VFS SQLite's default for this process. With killAt > 0 the process is
// killed just before its killAt-th write, sync, truncate or delete.
void InstallKillingVfs(long killAt);

// The number of counted operations so far.
long CountedFileOperations();

}  // namespace storetest
