#include "payroll/MZD_MzdoveUdajePrehlad.h"

#include "payroll/MZD_MzdoveUdajeZaznam.h"

#include <QAction>

TMZD_MzdoveUdajePrehlad::TMZD_MzdoveUdajePrehlad() {
  Vytvor(TMZD_MzdoveUdajeZaznam::PopisHlavicky());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TMZD_MzdoveUdajePrehlad::FGetFilter() {
  // The employee is in the register of the working year or before, and not removed
  // in it or before.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.subjekty subprac JOIN ksz.mzd_zakladne_udaje zu ON "
                        "zu.cislo_subjektu = subprac.cislo_subjektu WHERE subprac.cislo_subjektu = "
                        "ksz.mzd_mzdove_udaje_hlavicka.pracovnik AND subprac.rok <= :AKTROK: AND "
                        "(coalesce(zu.rok_vymaz, 0) = 0 OR zu.rok_vymaz > :AKTROK:))");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_MzdoveUdajePrehlad);
