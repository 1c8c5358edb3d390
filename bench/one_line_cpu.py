#!/usr/bin/env python3
"""Times a one-line run of a command from start to exit: the CPU time (user
and system) of the process and of every process it starts, which a
subreaper collects when they outlive it. Prints the best and the median
over the runs, in milliseconds. The command is started with posix_spawn:
a fork of this Python process would charge the command with copying and
dropping Python's memory map (tens of milliseconds on some virtual
machines, more than a one-line translation itself).

Usage: bench/one_line_cpu.py RUNS LINE COMMAND [ARGS...]
"""
import ctypes
import os
import resource
import statistics
import sys
import tempfile

PR_SET_CHILD_SUBREAPER = 36


def cpu_ms(usage):
    return (usage.ru_utime + usage.ru_stime) * 1000.0


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    runs, line, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    times = []
    with tempfile.TemporaryFile() as text:
        text.write(line.encode("utf-8") + b"\n")
        for _ in range(runs):
            text.seek(0)
            before = cpu_ms(resource.getrusage(resource.RUSAGE_CHILDREN))
            try:
                pid = os.posix_spawnp(
                    command[0],
                    command,
                    os.environ,
                    file_actions=[
                        (os.POSIX_SPAWN_DUP2, text.fileno(), 0),
                        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
                        (os.POSIX_SPAWN_DUP2, 1, 2),
                    ],
                )
            except OSError as error:
                sys.exit("one_line_cpu: cannot start %s: %s" % (command[0], error.strerror))
            _, status = os.waitpid(pid, 0)
            if os.waitstatus_to_exitcode(status) != 0:
                sys.exit("one_line_cpu: %s failed" % " ".join(command))
            # The helpers it started and left behind.
            try:
                while True:
                    os.wait()
            except ChildProcessError:
                pass
            times.append(cpu_ms(resource.getrusage(resource.RUSAGE_CHILDREN)) - before)
    print("%.1f %.1f" % (min(times), statistics.median(times)))


if __name__ == "__main__":
    main()
