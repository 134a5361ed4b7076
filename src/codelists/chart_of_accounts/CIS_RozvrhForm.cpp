/*
 * Lays out the editing form of an account and connects it to its record. The constructor creates
 * the TCIS_RozvrhZaznam, binds the editors to Hlavicka and hooks the leaving of the number field,
 * which runs DBReferExit and through it the record's PrevezmiZoSyntetickeho. FRezim sets whether
 * the euro rounding can be written.
 */
#include "codelists/chart_of_accounts/CIS_RozvrhForm.h"

#include "codelists/chart_of_accounts/CIS_RozvrhZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {

// The choices are copied before an empty one is put in front, so the account can be left without
// an open-item kind; FAfterReset of the record starts new accounts with that empty value.
TSYS_ComboColumn SaldokontoVolby() {
  TSYS_ComboColumn c = SYS_ComboBoxStyle->DC_Saldokonto();
  c.aItems.prepend({QString(), QString()});
  return c;
}

} // namespace

TCIS_RozvrhForm::TCIS_RozvrhForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_RozvrhZaznam>()) {
  setObjectName(QStringLiteral("CIS_RozvrhForm"));
  setWindowTitle(QStringLiteral("Účtovný rozvrh"));

  // Static, so the list is built when the first form is constructed and reused by later ones.
  static const TSYS_ComboColumn saldokonto = SaldokontoVolby();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo účtu:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov účtu:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Platnosť od:", Edit("platnost_od").ReadOnly(), "do:", Edit("platnost_do").ReadOnly())
      .Row("", Check("aktivum", QStringLiteral("Aktívum")), "", Check("danovy", QStringLiteral("Daňový")))
      .Row("Saldokonto:", Combo("saldokonto", saldokonto))
      .Row("Povinná analytika:", Check("p_utvar", QStringLiteral("Útvar")), "",
           Check("p_okruh", QStringLiteral("Okruh")))
      .Row("", Check("p_partner", QStringLiteral("Partner")), "", Check("p_parznak", QStringLiteral("Párovací znak")))
      .Row("", Check("p_pracovnik", QStringLiteral("Pracovník")), "", Check("p_stroj", QStringLiteral("Stroj")))
      .Row("", Check("p_skpmat", QStringLiteral("Skupina materiálu")), "",
           Check("p_doklad", QStringLiteral("Zostatky podľa dokladov")))
      // The euro rounding exists in the record but is not shown.
      .Row("Zaokrúhlenie eura:", Combo("zaokr_euro", SYS_ComboBoxStyle->DC_Zaokr_euro()).Skryty().Do(DBZaokrEuro));
  // DBRefer is used from here on because Do(DBRefer) in the layout above has filled it in; these
  // lines cannot move before the layout.
  DBRefer->setObjectName(QStringLiteral("DBRefer"));
  QFont bold = DBRefer->font();
  bold.setBold(true);
  DBRefer->setFont(bold);
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("refer"), this, [this] { DBReferExit(); });
  FormCreate();
}

bool TCIS_RozvrhForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  // The rounding is read-only while the main currency is EUR and writable for another one;
  // trimmed() keeps padding in the stored value from defeating the comparison.
  DBZaokrEuro->Link().SetReadOnly(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena).trimmed() == QLatin1String("EUR"));
  return true;
}

void TCIS_RozvrhForm::DBReferExit() {
  // Leaving the field while the record is merely viewed must not write to it, so the takeover runs
  // in the Insert and Edit states alone.
  if (!Hlavicka.Active() ||
      (Hlavicka.State() != TDataSetState::Insert && Hlavicka.State() != TDataSetState::Edit))
    return;
  // The cast holds because the constructor gave the base class a TCIS_RozvrhZaznam.
  static_cast<TCIS_RozvrhZaznam&>(Zaznam()).PrevezmiZoSyntetickeho();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_RozvrhForm);
