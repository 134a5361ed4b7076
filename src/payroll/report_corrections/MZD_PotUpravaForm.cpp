/*
 * Builds the certificate's editor from a list of row descriptions instead of a fixed layout. The
 * public constructor passes the rows up to 2021 to the protected one, which a descendant calls
 * with its own list. For each description that constructor adds one grid row with a label, the
 * value's editor and, where asked for, a difference editor. The grid above shows one line per
 * employee; the certificate's rows are fields of that line.
 */
#include "payroll/report_corrections/MZD_PotUpravaForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Flags not given are false, so a row such as 01b is a plain typed number without a difference.
// Both year variants append their own rows to this list, so a change here reaches both.
QList<TMZD_PotUpravaForm::TRiadok> TMZD_PotUpravaForm::Riadky01Az08() {
  return {{"01", "Úhrn príjmov", "R01", true, true},
          {"01a", "z toho dohody", "R01a", true, true},
          {"01b", "zo zdrojov v  zahraničí", "R01b"},
          {"01c", "produkty vlastnej výroby", "R01c"},
          {"02", "Poistné a príspevky celkom", "R02", true, true},
          {"02a", "z toho sociálne poistenie", "R02a", true, true},
          {"02b", "z toho zdravotné poistenie", "R02b", true, true},
          {"02c", "soc. a zdr. poistenie k bodu r. 01b", "R02c"},
          {"04", "Úhrn preddavkov na daň", "R04", true, true},
          {"05", "Príjmy osl. §5 ods. 7 písm. k) (max 200 EUR)", "R05"},
          {"06", "Príjmy osl. §5 ods. 7 písm. l) (max 2000 EUR)", "R06"},
          {"07", "Úhrn príspevkov na rekreáciu osl. od dane", "R07"},
          {"07a", "z toho za predchádzajúci kalendárny rok", "R07a"},
          {"08", "Úhrn príspevkov na športovú činnosť dieťaťa", "R08"}};
}

namespace {

// Row 09 is computed but has no difference field, so it can only be looked at here; the months in
// row 11 are typed as text.
QList<TMZD_PotUpravaForm::TRiadok> RiadkyDo2021() {
  return TMZD_PotUpravaForm::Riadky01Az08() + QList<TMZD_PotUpravaForm::TRiadok>{
                              {"09", "Suma nezd. časti základu dane pre daňovníka", "R09", true},
                              {"10", "Príspevky na DDS", "R10", true, true},
                              {"11", "Zúčtované a vyplatené za mesiace", "MESIACE", false, false, true}};
}

// The first flag makes the form refuse Insert and Delete; the null search field hides the search
// edit.
const TMZD_RiadkyUpravaForm::TPopis popisEditora{
    "Úprava riadkov", {{"REFER", "Os. číslo"}, {"NAZOV", "Názov"}, {"MESIACE", "Mesiace"}}, true, false, nullptr};

} // namespace

TMZD_PotUpravaForm::TMZD_PotUpravaForm(TSYS_DataSet& t, QWidget* pParent)
    : TMZD_PotUpravaForm(t, RiadkyDo2021(), pParent) {
  setObjectName(S("MZD_PotUpravaForm"));
}

// Grid column 0 holds the label, 2 the value, 3 the plus sign and 4 the difference. Row 01 thus
// shows "01  Úhrn príjmov", the disabled R01, "+" and R01_ROZ.
TMZD_PotUpravaForm::TMZD_PotUpravaForm(TSYS_DataSet& t, const QList<TRiadok>& aRiadky, QWidget* pParent)
    : TMZD_RiadkyUpravaForm(popisEditora, t, pParent) {
  auto* pMriezka = new QGridLayout(MainPanel);
  pMriezka->addWidget(new QLabel(S("Riadok výkazu"), MainPanel), 0, 0);
  pMriezka->addWidget(new QLabel(S("Napočítaná hodnota"), MainPanel), 0, 2);
  pMriezka->addWidget(new QLabel(S("Rozdiel +/-"), MainPanel), 0, 4);
  // The editors are made over the table and then placed in the rows' grid.
  auto* pEditory = new QWidget(MainPanel);
  pEditory->hide();
  TSYS_FormLayout layout(pEditory, t);
  // Row() is called with one item and no caption, and the editor it has just made is then the last
  // of Editors(). Adding that editor to pMriezka moves it from the hidden holder to MainPanel.
  const auto editor = [&](const TItem& item) {
    layout.Row(QString(), item);
    return layout.Editors().last();
  };
  int nRiadok = 1;
  for (const TRiadok& r : aRiadky) {
    pMriezka->addWidget(new QLabel(S(r.sCislo) + S("  ") + S(r.sPopis), MainPanel), nRiadok, 0);
    QWidget* p = editor(r.bText ? Edit(QLatin1String(r.sPole)) : Calc(QLatin1String(r.sPole)));
    // A computed value is locked; it is corrected through its difference field, if it has one.
    p->setEnabled(!r.bVypocet);
    pMriezka->addWidget(p, nRiadok, 2);
    if (r.bRozdiel) {
      pMriezka->addWidget(new QLabel(S("+"), MainPanel), nRiadok, 3);
      // The table must hold a field with the _ROZ ending for each row marked bRozdiel.
      pMriezka->addWidget(editor(Calc(QLatin1String(r.sPole) + S("_ROZ"))), nRiadok, 4);
    }
    ++nRiadok;
  }
}
