#pragma once
// Places of a car's pictures in one cell: fractions of the cell.
namespace Wyn {

struct BayPicLayout {
    double x[9] = {};
    double y[9] = {};
    double w = 1, h = 1;
};

// The places of n pictures in a cell; false for none or more than nine.
bool LayoutFor(int n, BayPicLayout* l);

} // namespace Wyn
