# SPDX-License-Identifier: GPL-3.0-or-later
# The shared test support's own tests: golden-picture comparison.
tolvane_add_test(support_tests support/GoldenImageTest.cpp)
