/*
 * Builds the form of a ledger row: the dimensions on top, then a table of debit and credit amounts
 * from the opening balance through twelve months to the closing balance. JeKrok7 of the record
 * class decides whether a new row may be started and is asked again by FKontrola before a row
 * typed by hand is accepted. BeforeCiselnik narrows the pick lists of activities and accounts.
 */
#include "accounting/ledger/UCT_MsucForm.h"

#include "accounting/ledger/UCT_MsucZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
const QString sKrok7 = QStringLiteral(
    "Stav účtov (počiatočný stav) je možné upravovať len v 7. kroku ročnej uzávierky predchádzajúceho roka !");

const char* const aMesiace[] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                "Júl",    "August",  "September", "Október", "November", "December"};

// Gives the field name of a month: side "md" and month 3 make "md3".
QString Mesiac(const char* sStrana, int n) { return QString::fromLatin1(sStrana) + QString::number(n); }
} // namespace

TUCT_MsucForm::TUCT_MsucForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_MsucZaznam>()) {
  setObjectName(QStringLiteral("UCT_MsucForm"));
  setWindowTitle(QStringLiteral("Stav účtov"));

  // The cast is unchecked, so tsMain must already have a vertical box layout.
  auto* pBox = static_cast<QVBoxLayout*>(tsMain->layout());
  auto* pAnalytika = new QGroupBox(QStringLiteral("Dodatková analytika účtu"), tsMain);
  pBox->addWidget(pAnalytika);
  TSYS_FormLayout(pAnalytika, Hlavicka)
      .Row("Číslo účtu:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov").ReadOnly())
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar), Lookup("utvar_nazov").ReadOnly())
      .Row("Okruh:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov").ReadOnly())
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner), Lookup("partner_nazov").ReadOnly())
      .Row("Pár. znak:", Edit("parznak").Dlzka(10).Do(DBParznak))
      .Row("Pracovník:", Lookup("pracovnik_refer").Do(DBPracovnik), Lookup("pracovnik_nazov").ReadOnly())
      .Row("Stroj:", Lookup("stroj_refer").Do(DBStroj), Lookup("stroj_nazov").ReadOnly())
      .Row("Skp. mat.:", Lookup("skpmat_refer").Do(DBSkpmat), Lookup("skpmat_nazov").ReadOnly())
      .Row("Doklad:", Lookup("doklad_refer").Do(DBDoklad), Lookup("doklad_nazov").ReadOnly());

  auto* pSumy = new QWidget(tsMain);
  pBox->addWidget(pSumy);
  TSYS_FormLayout sumy(pSumy, Hlavicka);
  // Row 0 carries the headings; columns 1 and 3 are those of the debit and credit amounts.
  sumy.Layout()->addWidget(new QLabel(QStringLiteral("   Strana MD   "), pSumy), 0, 1, Qt::AlignCenter);
  sumy.Layout()->addWidget(new QLabel(QStringLiteral("   Strana DAL   "), pSumy), 0, 3, Qt::AlignCenter);
  // Only the opening balances are typed; the months come from the take-over.
  sumy.Row("Počiatočný stav", Calc("md_poc"), "", Calc("dal_poc"));
  // Months count from 1 and the names from 0: n = 1 pairs "Január" with md1 and dal1, n = 12
  // "December" with md12 and dal12.
  for (int n = 1; n <= 12; ++n)
    sumy.Row(QString::fromUtf8(aMesiace[n - 1]), Calc(Mesiac("md", n)).ReadOnly(), "",
             Calc(Mesiac("dal", n)).ReadOnly());
  sumy.Row("Konečný stav", Calc("md").ReadOnly(), "", Calc("dal").ReadOnly());
  // Called last, once all the fields of both groups have been laid out.
  FormCreate();
}

// Copying a row is switched off in every mode. The new-row actions are touched only when the form
// is visual: the menu item follows step 7 alone, the button also needs mode "B".
bool TUCT_MsucForm::FRezim(const QString& sRezim) {
  mniKopia->setEnabled(false);
  btnNewCopy->setEnabled(false);
  if (bVizualny) {
    mniNovy->setEnabled(TUCT_MsucZaznam::JeKrok7());
    btnNew->setEnabled(mniNovy->isEnabled() && sRezim == QLatin1String("B"));
  }
  return true;
}

bool TUCT_MsucForm::BeforeCiselnik(const QString& sField) {
  // A refusal by the base class stands and no filter is added.
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  // Only the activities allowed for the chosen unit.
  if (sField.compare(QLatin1String("okruh"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT u.cislo_subjektu FROM ksz.utvary_polozka u WHERE "
                                     "u.cislo_subjektu = :msuc_utvar AND u.okruh = ksz.okruh_cinnosti.cislo_subjektu)"),
                      {{QStringLiteral("msuc_utvar"), Hlavicka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  // Synthetic account groups ("501...") cannot be picked.
  if (sField.compare(QLatin1String("ucet"), Qt::CaseInsensitive) == 0)
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TUCT_MsucForm::FKontrola() {
  // A form used without a window passes unchecked; the step is asked afresh for a visual one, as
  // it may have changed since the row was opened.
  if (bVizualny && !TUCT_MsucZaznam::JeKrok7()) {
    SYS_Error->SetFail(sKrok7);
    return false;
  }
  return true;
}

void TUCT_MsucForm::VFocus() { VSetFocus(DBUcet); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_MsucForm);
