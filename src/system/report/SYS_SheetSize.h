#pragma once
#include <QSizeF>

// Raises EKolmar with the user's message for a sheet of size (1/96 inch) that takes
// more paper than A0 (841 × 1189 mm, either way round) or is longer than 5 m on a
// side: such a sheet took gigabytes to draw. Every way a sheet of a prepared report
// comes to be (a run, another paper, a file, drawing) asks here before anything of
// it is made.
void CheckSheetSize(const QSizeF& size);
