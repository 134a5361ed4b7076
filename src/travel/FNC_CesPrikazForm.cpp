/*
 * Lets the user pick a vehicle, a source month and a target month, and turns the choice into plain
 * numbers. The constructor fills the month lists, which are fixed; FInit fills the years, which
 * need the database, and presets the lists. Volba then reads the months by position and the years
 * by their text.
 */
#include "travel/FNC_CesPrikazForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>

namespace {
QComboBox* Zoznam(QWidget* pParent, const char* sMeno) {
  auto* p = new QComboBox(pParent);
  p->setObjectName(QString::fromLatin1(sMeno));
  return p;
}
} // namespace

TFNC_CesPrikazForm::TFNC_CesPrikazForm() {
  setObjectName(QStringLiteral("FNC_CesPrikazForm"));
  setWindowTitle(QStringLiteral("Generovanie príkazu"));
  cmbFrom = Zoznam(PanelClient, "cmbFrom");
  cmbYearFrom = Zoznam(PanelClient, "cmbYearFrom");
  cmbTo = Zoznam(PanelClient, "cmbTo");
  cmbYearTo = Zoznam(PanelClient, "cmbYearTo");
  // January has to stay first and the months in calendar order: FInit and Volba convert between
  // index and month by one, so index 0 is month 1.
  for (QComboBox* p : {cmbFrom, cmbTo})
    for (int i = 1; i <= 12; ++i)
      p->addItem(GetNazovMesiaca(i));
  auto* pPodla = new QHBoxLayout;
  pPodla->addWidget(cmbFrom);
  pPodla->addWidget(cmbYearFrom);
  auto* pVytvor = new QHBoxLayout;
  pVytvor->addWidget(cmbTo);
  pVytvor->addWidget(cmbYearTo);
  pRiadky->addRow(QStringLiteral("Podľa:"), pPodla);
  pRiadky->addRow(QStringLiteral("Vytvor:"), pVytvor);
}

bool TFNC_CesPrikazForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_CesVozidloForm::FInit(aSubjekty))
    return false;
  try {
    // The ascending order makes the last row the newest year, on which the extra target year is
    // built: orders of 2022 and 2023 offer 2022 to 2024 as the target. Without orders both year
    // lists stay empty.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral(
        "SELECT DISTINCT extract(year FROM datum_zac)::integer FROM ksz.ces_cesty_hlavicka WHERE datum_zac IS NOT NULL "
        "ORDER BY 1"));
    QStringList aRoky;
    for (int i = 0; i < r.RowCount(); ++i)
      aRoky << r.AsString(i, 0);
    cmbYearFrom->addItems(aRoky);
    cmbYearTo->addItems(aRoky);
    if (!aRoky.isEmpty())
      cmbYearTo->addItem(QString::number(aRoky.constLast().toInt() + 1));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií okna, chybové hlásenie: \r\r") + e.Text());
    return false;
  }
  const QDate dDnes = SYS_Global->GetCurDate();
  cmbFrom->setCurrentIndex(0);
  // An invalid date has month 0, which would give index -1 and no selection; January is chosen
  // instead.
  cmbTo->setCurrentIndex(dDnes.isValid() ? dDnes.month() - 1 : 0);
  for (QComboBox* p : {cmbYearFrom, cmbYearTo})
    p->setCurrentIndex(p->findText(QString::number(dDnes.year())));
  return true;
}

// The values stand in the order of TVolba's members: vehicle, source year and month, target year
// and month. January 2023 copied to February 2023 gives 2023, 1, 2023, 2 after the vehicle.
TFNC_CesPrikazForm::TVolba TFNC_CesPrikazForm::Volba() const {
  return {tblParams.FieldByName(QStringLiteral("VOZIDLO")).AsInteger(), cmbYearFrom->currentText().toInt(),
          cmbFrom->currentIndex() + 1, cmbYearTo->currentText().toInt(), cmbTo->currentIndex() + 1};
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_CesPrikazForm);
