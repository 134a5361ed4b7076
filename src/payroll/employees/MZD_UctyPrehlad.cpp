/*
 * Lists the bank-account records and builds the SQL conditions that narrow payroll lists to the
 * employees concerned. The constructor sets up the grid from the record class's header
 * description.
 */
#include "payroll/employees/MZD_UctyPrehlad.h"

#include "payroll/employees/MZD_UctyZaznam.h"

#include <QAction>

TMZD_UctyPrehlad::TMZD_UctyPrehlad() {
  setObjectName(QStringLiteral("MZD_UctyPrehlad"));
  Vytvor(TMZD_UctyZaznam::PopisTriedy());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TMZD_UctyPrehlad::FGetFilter() { return FilterZamestnanca(QStringLiteral("ksz.mzd_ucty_hlavicka")); }

// The text begins with AND, so it has to follow an existing condition. In working year 2024 a
// rok_vymaz that is null, 0 or 2025 passes, while 2024 or 2023 hides the employee.
QString TMZD_UctyPrehlad::FilterZamestnanca(const QString& sTabulka) {
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.subjekty subprac JOIN ksz.mzd_zakladne_udaje zu ON "
                        "zu.cislo_subjektu = subprac.cislo_subjektu WHERE subprac.cislo_subjektu = ") +
         sTabulka +
         QStringLiteral(".pracovnik AND subprac.rok <= :AKTROK: AND "
                        "(coalesce(zu.rok_vymaz, 0) = 0 OR zu.rok_vymaz > :AKTROK:))");
}

// With nMesiac 5 in working year 2024, a contract line ended on 2.5.2024 passes and one ended on
// 30.4.2024 does not.
QString TMZD_UctyPrehlad::FilterNeukoncenaZmluva(const QString& sTabulka, int nMesiac) {
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON "
                        "zp.cislo_subjektu = zh.cislo_subjektu WHERE zh.pracovnik = ") +
         sTabulka +
         QStringLiteral(".pracovnik AND (zp.ukon_ppv IS NULL OR (extract(year FROM zp.ukon_ppv) = :AKTROK: AND "
                        "extract(month FROM zp.ukon_ppv) >= ") +
         QString::number(nMesiac) + QStringLiteral(")))");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_UctyPrehlad);
