/*
 * Builds the contract texts of an employee in one query and offers them in a combo box. The text
 * itself carries the contract number: Napln fills the box from Texty, and Cislo reads the number
 * back from the beginning of a text. The query must therefore keep the number first, with a dash
 * after it.
 */
#include "payroll/pension_records/MZD_ZmluvaText.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QComboBox>
#include <QGridLayout>

namespace MZD_ZmluvaText {

namespace {
// NULL in any part (no kind, no start) makes the whole text NULL, shown empty.
const QString sTexty = QStringLiteral(
    "SELECT zp.zmluva::text || CASE WHEN zp.hlavna = 'A' THEN ' - (hlavná)' ELSE '' END || ' - ' || rtrim(d.nazov) "
    "|| ' od: ' || to_char(zp.zac_ppv, 'DD.MM.YYYY') || ' do: ' "
    "|| coalesce(to_char(zp.ukon_ppv, 'DD.MM.YYYY'), ' (neukončená)') AS zmluva_text "
    "FROM ksz.mzd_zmluvy_hlavicka zh LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
    "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
    "WHERE zh.pracovnik = :p ORDER BY zp.hlavna, zp.zmluva, zp.cislo_objektu");
} // namespace

QStringList Texty(int nPracovnik) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(sTexty, {{QStringLiteral("p"), nPracovnik}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0));
  return a;
}

// "2 - (hlavná) - ..." is cut at the first dash to "2 ", trimmed and read as 2. An empty text, as
// a contract without its kind gives, is not a number and raises the error.
int Cislo(const QString& sText) {
  bool bOk = false;
  const int n = sText.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("Zmluva zamestnanca je povinný údaj !"));
  return n;
}

QComboBox* Vyber(QWidget* pPanel, QGridLayout* pMriezka, int nRiadok) {
  auto* p = new QComboBox(pPanel);
  p->setObjectName(QStringLiteral("cmbZmluva"));
  p->setMinimumWidth(420);
  pMriezka->addWidget(p, nRiadok, 1, 1, -1);
  return p;
}

void Napln(QComboBox* pVyber, int nPracovnik) {
  pVyber->clear();
  if (nPracovnik < 1)
    return;
  try {
    // Texty finishes before the first item is added, so a failed query leaves the box as clear()
    // left it.
    pVyber->addItems(Texty(nPracovnik));
    pVyber->setCurrentIndex(pVyber->count() > 0 ? 0 : -1);
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba: ") + ExceptionText(std::current_exception()));
  }
}

} // namespace MZD_ZmluvaText
