"""Closes the main form with its close box and presses "Continuar" on the title form, round after
round, and checks that the program's resident memory comes back to where it was after a warm-up.
Run by tests/gui/endurance_test.sh, which starts the X server and the program.

Usage: endurance.py PID CAPTION ROUNDS
"""

import statistics
import sys
import time

import x_client
from form_layout import CONTINUAR, MAIN_FORM, TITLE_FORM, centre

WARM_UP_ROUNDS = 40
# Resident memory is read after every round and compared as the median of the last WINDOW
# readings: a reading taken as a new main form appears can come before its first paint, and is
# then lower by the size of its backing store (1.4 MiB).
WINDOW = 11
ALLOWED_GROWTH_KIB = 1024
REPORTS = 6


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    pid, caption, rounds = int(arguments[0]), arguments[1], int(arguments[2])
    client = x_client.XClient()
    main_form = x_client.wait_for_form(client, caption, MAIN_FORM)
    readings = []

    # One round, then memory once the program has handled everything sent to it.
    def one_round():
        nonlocal main_form
        client.close(main_form.id)
        title = x_client.wait_for_form(client, caption, TITLE_FORM)
        x, y = centre(CONTINUAR)
        client.click(title.x + x, title.y + y)
        main_form = x_client.wait_for_form(client, caption, MAIN_FORM, other_than=main_form.id)
        client.ping(main_form.id, 60)
        readings.append(resident_kib(pid))

    def recent_kib():
        return statistics.median(readings[-WINDOW:])

    for _ in range(WARM_UP_ROUNDS):
        one_round()
    baseline = recent_kib()
    print(f"after {WARM_UP_ROUNDS} rounds of warm-up: {baseline:.0f} KiB resident")

    start = time.monotonic()
    for done in range(1, rounds + 1):
        one_round()
        if done % max(1, rounds // REPORTS) == 0 or done == rounds:
            print(f"after {done} more rounds: {recent_kib() - baseline:+.0f} KiB")
    seconds = time.monotonic() - start
    growth = recent_kib() - baseline

    print(f"{rounds} rounds, {1000 * seconds / rounds:.0f} ms a round; resident memory "
          f"{growth:+.0f} KiB, {1024 * growth / rounds:+.0f} bytes a round")
    if growth >= ALLOWED_GROWTH_KIB:
        sys.exit(f"FAIL: resident memory grew by {growth:.0f} KiB over {rounds} rounds, from "
                 f"{baseline:.0f} KiB; allowed: less than {ALLOWED_GROWTH_KIB} KiB")


if __name__ == "__main__":
    main(sys.argv[1:])
