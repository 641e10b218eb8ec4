#include "ui/plate/BayPicLayout.h"

namespace Wyn {

bool LayoutFor(int n, BayPicLayout* l)
{
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    int cols, rows;
    if (n == 1)
        cols = 1, rows = 1;
    else if (n == 2)
        cols = 2, rows = 1;
    else if (n == 3 || n == 4)
        cols = 2, rows = 2;
    else if (n == 5 || n == 6)
        cols = 3, rows = 2;
    else if (n >= 7 && n <= 9)
        cols = 3, rows = 3;
    else
        return false;
    const double xs[3] = {0, cols == 2 ? 0.5 : third, twoThirds};
    const double ys[3] = {0, rows == 2 ? 0.5 : third, twoThirds};
    l->w = 1.0 / cols;
    l->h = 1.0 / rows;
    for (int k = 0; k < cols * rows; ++k) {
        l->x[k] = xs[k % cols];
        l->y[k] = ys[k / cols];
    }
    return true;
}

} // namespace Wyn
