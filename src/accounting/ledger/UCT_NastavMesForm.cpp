/*
 * Lets the user choose the accounting month of the year and keeps the check box for the date of
 * supply in step with it. The constructor binds both editors to the year's row; leaving the month
 * field leads through DBUctovny_mesiacChange to FRezim, which decides from the field's value
 * whether the check box is enabled.
 */
#include "accounting/ledger/UCT_NastavMesForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QLabel>
#include <QLayout>

using namespace SYS_Layout;

namespace {

// The position in the list is the stored value: 0 for the recording date, 1 for január, 12 for
// december. Reordering the texts would change the meaning of months already saved.
const TSYS_ComboColumn& Mesiace() {
  static const TSYS_ComboColumn c = [] {
    TSYS_ComboColumn column;
    int n = 0;
    for (const char* s : {"podľa evidenčného dátumu", "január", "február", "marec", "apríl", "máj", "jún", "júl",
                          "august", "september", "október", "november", "december"})
      column.aItems.append({n++, QString::fromUtf8(s)});
    return column;
  }();
  return c;
}

} // namespace

TSYS_ZaznamPopis TUCT_NastavMesForm::Popis() {
  // The month is kept as text; an empty text reads as no month chosen.
  return TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.lokal_param"))
      .Stlpec(QStringLiteral("uctovny_mesiac"), TSYS_ZaznamPopis::TPravidlo::CisloAkoText)
      .Stlpec(QStringLiteral("podla_dodania"));
}

TUCT_NastavMesForm::TUCT_NastavMesForm() {
  setWindowTitle(QStringLiteral("Účtovný mesiac"));
  resize(420, 180);
  Zaznam().Popis = Popis();
  auto* pNadpis = new QLabel(QStringLiteral("Nastavenie účtovného mesiaca"), Panel);
  pNadpis->setObjectName(QStringLiteral("lblNadpis"));
  QFont bold = pNadpis->font();
  bold.setBold(true);
  pNadpis->setFont(bold);
  Panel->layout()->addWidget(pNadpis);
  TSYS_FormLayout(Panel, Hlavicka)
      .Row("Mesiac:", Combo("uctovny_mesiac", Mesiace()).Do(DBUctovny_mesiac))
      .Row(Check("podla_dodania", QStringLiteral("pohľadávky a záväzky podľa dátumu dodania")).Do(DBPodla_dodania));
  DBUctovny_mesiac->setObjectName(QStringLiteral("DBUctovny_mesiac"));
  DBPodla_dodania->setObjectName(QStringLiteral("DBPodla_dodania"));
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("uctovny_mesiac"), this, [this] { DBUctovny_mesiacChange(); });
  FormCreate();
}

// Month 0 enables the check box, month 3 disables it, and so does a null month or an inactive row,
// which is why null is tested apart from zero. Only the enabling changes; a tick already set stays
// in the field.
bool TUCT_NastavMesForm::FRezim(const QString& sMode) {
  (void)sMode;
  // By the field, which the combo shows: the row's state changes before its
  // editors show the values of a row just loaded.
  const bool bEvidencny = Hlavicka.Active() && !Hlavicka.FieldByName(QStringLiteral("uctovny_mesiac")).IsNull() &&
                          Hlavicka.FieldByName(QStringLiteral("uctovny_mesiac")).AsInteger() == 0;
  DBPodla_dodania->setEnabled(bEvidencny);
  return true;
}

// Nothing is done while the row is only being browsed.
void TUCT_NastavMesForm::DBUctovny_mesiacChange() {
  if (Hlavicka.State() != TDataSetState::Browse)
    FRezim(QStringLiteral("E"));
}

KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, TUCT_NastavMesForm);
