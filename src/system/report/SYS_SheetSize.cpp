#include "system/report/SYS_SheetSize.h"

#include "system/core/runtime/SYS_Error.h"

#include <cmath>

namespace {

// The largest sheet: the paper of A0, and no side longer than a plotter's roll.
constexpr double nA0AreaMm2 = 841.0 * 1189.0;
constexpr double nMaxSideMm = 5000.0;

} // namespace

void CheckSheetSize(const QSizeF& size) {
  // To a tenth of a millimetre, so that a paper given in millimetres is judged as
  // given after its way through 1/96 inch.
  const double w = std::round(size.width() * 254.0 / 96.0) / 10, h = std::round(size.height() * 254.0 / 96.0) / 10;
  // Written so that a size that is no number is refused too.
  if (w * h <= nA0AreaMm2 && w <= nMaxSideMm && h <= nMaxSideMm)
    return;
  throw EKolmar(QStringLiteral("Strana zostavy s rozmermi %1 × %2 mm je väčšia ako papier A0 (841 × 1189 mm) "
                               "alebo dlhšia ako 5 m, zostavu nie je možné pripraviť !")
                    .arg(QString::number(w, 'f', 0), QString::number(h, 'f', 0)));
}
