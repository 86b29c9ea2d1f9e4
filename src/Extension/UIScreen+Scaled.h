#pragma once

// A design length of the 375-point phone: kept on screens whose shorter side
// is wider, shrunk by the shorter side on narrower ones (12 is 10.24 on a
// 320-point screen).
double zt_shorterSideScaled(double value);
