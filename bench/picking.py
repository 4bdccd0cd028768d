"""A pick or a small crossing window among 100,000 entities costs at most twice what it does among 1,000.

The 1,000 are a corner of the same drawing, so that as many lie under the cursor.
"""

from report import BUILD, finish, large_drawing, measure, report


def seconds_in_square(side):
    return map(float, measure([BUILD / "bin" / "pick_and_paint", large_drawing(), str(side)]).output.split())


_, _, few_pick, few_window = seconds_in_square(1050)
indexing, painting, pick, window = seconds_in_square(10100)

report("indexing 100,000 entities", indexing)
report("painting them all", painting)
report("a pick among 1,000", few_pick * 1e6, unit="us")
report("a pick among 100,000", pick * 1e6, 2 * few_pick * 1e6, unit="us")
report("a small crossing window among 1,000", few_window * 1e6, unit="us")
report("a small crossing window among 100,000", window * 1e6, 2 * few_window * 1e6, unit="us")
finish()
