"""Looking up by name, handle or entity name, and walking the drawing, take constant time."""

from report import BUILD, finish, measure, report


def nanoseconds(count):
    lines = measure([BUILD / "bin" / "look_up", str(count)], repeat=3).output.splitlines()
    return {call: float(time) for call, time in map(str.split, lines)}


small, large = nanoseconds(1_000), nanoseconds(100_000)
for call, time in large.items():
    report(f"{call} among 100,000 (target: 3 x among 1,000)", time, 3 * small[call], "ns")
finish()
