// Bookkeeping of the real GDI+ and GDI objects, to find leaks and double deletes.
#pragma once

namespace test {

// Comes before the first call of GDI+. Deleting an object that isn't alive then fails the test.
void SpyOnGdiplus();

int LiveGdiplusObjects();
int LiveGdiObjects();

// How many composites have been made so far.
inline int compositions = 0;

}  // namespace test
