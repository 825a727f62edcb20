#!/usr/bin/env python3
"""passed-then-crashed.py CTEST_OUTPUT_LOG LAST_TEST_LOG: names the tests of a
ctest run that printed their gtest "[       OK ]" and no "[  FAILED  ]", and
yet ended killed by SIGSEGV, one name a line (see wine-crash-reruns.sh).
ctest writes the SegFault into its output log (--output-log), and each
test's output into Testing/Temporary/LastTest.log.
"""
import re
import sys


def crashed(output_log):
    pattern = re.compile(r"Test +#\d+: (\S+) \.*\s*\*\*\*Exception: SegFault")
    with open(output_log, encoding="utf-8", errors="replace") as f:
        return {m.group(1) for m in map(pattern.search, f) if m}


def outputs(last_test_log):
    """Each test's output, by name; a test run more than once keeps every output."""
    found = {}
    block = re.compile(r"^\d+/\d+ Test: (\S+)$.*?^Output:\n-+\n(.*?)^<end of output>$", re.M | re.S)
    with open(last_test_log, encoding="utf-8", errors="replace") as f:
        for m in block.finditer(f.read()):
            found.setdefault(m.group(1), []).append(m.group(2))
    return found


def passed(output):
    return re.search(r"^\[       OK \] ", output, re.M) and "[  FAILED  ]" not in output


def main(output_log, last_test_log):
    by_name = outputs(last_test_log)
    for name in sorted(crashed(output_log)):
        if by_name.get(name) and all(passed(o) for o in by_name[name]):
            print(name)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    main(*sys.argv[1:])
