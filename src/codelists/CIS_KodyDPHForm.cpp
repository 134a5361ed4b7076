/*
 * Edits a VAT code as a header with lines, each line giving the rate, account and report lines for
 * a period. The constructor sets the queries, builds the editors of both parts and then looks them
 * up by name, so that the checks can focus them and the mode methods can lock them. The header's
 * systemovy flag steers much of the rest: it blocks adding and deleting lines and narrows what
 * stays editable. The overridden steps that return bool call the base class first and stop when it
 * refuses; the refusals made here leave their text in SYS_Error.
 */
#include "codelists/CIS_KodyDPHForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
// The flags preddef, preddef_tuz and systemovy are stored as the letters A and N, not as booleans.
const QString sA = QStringLiteral("A");
const QString sN = QStringLiteral("N");
// Holds the unaccented capitals only, so a first character such as "Á", "a" or "1" does not match.
const QString sVelkePismena = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
} // namespace

TCIS_KodyDPHForm::TCIS_KodyDPHForm() {
  setObjectName(QStringLiteral("CIS_KodyDPHForm"));
  setWindowTitle(QStringLiteral("Kódy DPH"));
  // Code and name come from ksz.subjekty under the same cislo_subjektu. The parent code is a
  // second, outer join to that table, so a code without a parent still loads.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kody_dph_hlavicka.cislo_subjektu, subjekty.refer, subjekty.nazov, "
                     "ksz.kody_dph_hlavicka.strana, ksz.kody_dph_hlavicka.preddef, ksz.kody_dph_hlavicka.preddef_tuz, "
                     "ksz.kody_dph_hlavicka.popis, ksz.kody_dph_hlavicka.nadr_sadzba, nadr.refer AS nadr_sadzba_refer, "
                     "nadr.nazov AS nadr_sadzba_nazov, ksz.kody_dph_hlavicka.systemovy"),
      QStringLiteral("  FROM ksz.kody_dph_hlavicka"),
      QStringLiteral("  JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.kody_dph_hlavicka.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty nadr ON nadr.cislo_subjektu = ksz.kody_dph_hlavicka.nadr_sadzba"),
      QStringLiteral(" WHERE ksz.kody_dph_hlavicka.cislo_subjektu = :cislo_subjektu")};
  // An emptied lookup holds 0, which references no code; an emptied rate or report
  // line is stored as 0.
  Hlavicka.InsertSQL = QStringList{QStringLiteral(
      "INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, preddef, popis, nadr_sadzba, systemovy, preddef_tuz) "
      "VALUES (:cislo_subjektu, :strana, :preddef, :popis, NULLIF(:nadr_sadzba, 0), :systemovy, :preddef_tuz)")};
  Hlavicka.ModifySQL = QStringList{QStringLiteral(
      "UPDATE ksz.kody_dph_hlavicka SET strana = :strana, preddef = :preddef, popis = :popis, "
      "nadr_sadzba = NULLIF(:nadr_sadzba, 0), systemovy = :systemovy, preddef_tuz = :preddef_tuz "
      "WHERE cislo_subjektu = :OLD_cislo_subjektu")};
  // The outer join keeps a line that has no account, which is allowed while its rate is 0.
  Polozka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kody_dph_polozka.cislo_objektu, ksz.kody_dph_polozka.cislo_subjektu, "
                     "ksz.kody_dph_polozka.riadok, ksz.kody_dph_polozka.platnost_od, ksz.kody_dph_polozka.platnost_do, "
                     "ksz.kody_dph_polozka.sadzba, ksz.kody_dph_polozka.ucet, ucet.refer AS ucet_refer, "
                     "ucet.nazov AS ucet_nazov, ksz.kody_dph_polozka.vykaz, ksz.kody_dph_polozka.vykaz_opr, "
                     "ksz.kody_dph_polozka.popis"),
      QStringLiteral("  FROM ksz.kody_dph_polozka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = ksz.kody_dph_polozka.ucet"),
      QStringLiteral(" WHERE ksz.kody_dph_polozka.cislo_subjektu = :cislo_subjektu"),
      QStringLiteral(" ORDER BY ksz.kody_dph_polozka.riadok")};
  // The CAST fixes the parameter's type: beside the literal 0 an untyped one would be taken for an
  // integer, and a rate such as 5.5 needs numeric. An empty value becomes 0, while an account of 0
  // becomes NULL.
  Polozka.InsertSQL = QStringList{QStringLiteral(
      "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, sadzba, ucet, vykaz, "
      "vykaz_opr, popis) VALUES (:cislo_subjektu, :riadok, :platnost_od, :platnost_do, COALESCE(CAST(:sadzba AS numeric), 0), "
      "NULLIF(:ucet, 0), COALESCE(CAST(:vykaz AS integer), 0), COALESCE(CAST(:vykaz_opr AS integer), 0), :popis)")};
  // The line is found by its own key, cislo_objektu; its tie to the header, cislo_subjektu, is not
  // rewritten.
  Polozka.ModifySQL = QStringList{QStringLiteral(
      "UPDATE ksz.kody_dph_polozka SET riadok = :riadok, platnost_od = :platnost_od, platnost_do = :platnost_do, "
      "sadzba = COALESCE(CAST(:sadzba AS numeric), 0), ucet = NULLIF(:ucet, 0), "
      "vykaz = COALESCE(CAST(:vykaz AS integer), 0), vykaz_opr = COALESCE(CAST(:vykaz_opr AS integer), 0), popis = :popis "
      "WHERE cislo_objektu = :OLD_cislo_objektu")};
  // Put on the field whenever the lines are opened; it affects how the rate is shown, not the
  // number stored.
  Polozka.AfterOpen = [](TSYS_DataSet& ds) { ds.FieldByName(QStringLiteral("sadzba")).DisplayFormat = QStringLiteral("0 %"); };

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód DPH:", Edit("refer"), "Strana:", Combo("strana", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Kod)))
      .Row("Text:", Edit("popis"))
      .Row("Nadr. kód:", Lookup("nadr_sadzba_refer"), Lookup("nadr_sadzba_nazov"))
      .Row("", Check("preddef", QStringLiteral("preddefinovaný kód pre samozdanenie")))
      .Row("", Check("preddef_tuz", QStringLiteral("preddefinovaný kód pre tuzemské samozdanenie")));
  // The line editors live in the scroll box's inner widget and are bound to Polozka, unlike the
  // header's, which are bound to Hlavicka.
  QWidget* pRiadok = ScrollBoxR->widget();
  TSYS_FormLayout(pRiadok, Polozka)
      .Row("Platnosť od:", Date("platnost_od"), "Platnosť do:", Date("platnost_do"))
      .Row("Sadzba:", Calc("sadzba"), "Výk.:", Calc("vykaz"), "Opr.:", Calc("vykaz_opr"))
      .Row("Účet:", Lookup("ucet_refer"), Lookup("ucet_nazov"))
      .Row("Názov platný pre dané obdobie:", Edit("popis"));
  // Finds an editor by its field name below the given parent. It can run only after the layouts
  // have made the editors, and it yields null for a name that is not found. Both parts have an
  // editor called "popis", so the parent decides which one is meant.
  const auto editor = [](QWidget* pParent, const char* sName) {
    return pParent->findChild<QWidget*>(QString::fromLatin1(sName));
  };
  DBRefer = editor(tsMain, "refer");
  DBPopis = editor(tsMain, "popis");
  DBStrana = editor(tsMain, "strana");
  DBPreddef = editor(tsMain, "preddef");
  DBPreddefTuz = editor(tsMain, "preddef_tuz");
  // Lookup editors are found under the field name with "DB" in front, and as TSYS_ButtonEdit, the
  // type kept for switching the pick on and off.
  DBNadrSadzba = tsMain->findChild<TSYS_ButtonEdit*>(QStringLiteral("DBnadr_sadzba_refer"));
  DBPlatnostOd = editor(pRiadok, "platnost_od");
  DBPlatnostDo = editor(pRiadok, "platnost_do");
  DBSadzba = editor(pRiadok, "sadzba");
  DBVykaz = editor(pRiadok, "vykaz");
  DBVykazOpr = editor(pRiadok, "vykaz_opr");
  DBPopisPolozky = editor(pRiadok, "popis");
  DBUcet = pRiadok->findChild<TSYS_ButtonEdit*>(QStringLiteral("DBucet_refer"));

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 90);
  RDevGrid->AddColumn(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 90);
  RDevGrid->AddColumn(QStringLiteral("sadzba"), QStringLiteral("Sadzba"), 70);
  // Shows the account's code from the join, since ucet itself holds only the account's subject
  // number.
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("vykaz"), QStringLiteral("Výk."), 50);
  RDevGrid->AddColumn(QStringLiteral("vykaz_opr"), QStringLiteral("Opr."), 50);
  RDevGrid->AddColumn(QStringLiteral("popis"), QStringLiteral("Názov platný pre dané obdobie"), 260);
  // Stays last, when the queries, editors and grid columns are all in place.
  FormCreate();
}

// Trimmed, so a value made of blanks counts as empty in the checks.
QString TCIS_KodyDPHForm::Hodnota(const char* sField) const {
  return Hlavicka.FieldByName(QString::fromLatin1(sField)).AsString().trimmed();
}

QString TCIS_KodyDPHForm::HodnotaPolozky(const char* sField) const {
  return Polozka.FieldByName(QString::fromLatin1(sField)).AsString().trimmed();
}

// With the header closed the answer is false, and the field is not read at all.
bool TCIS_KodyDPHForm::JeSystemovy() const { return Hlavicka.Active() && Hodnota("systemovy") == sA; }

// Always returns false, so a check can report its text, move the focus and leave in a single
// return statement.
bool TCIS_KodyDPHForm::Odmietni(const QString& sText, QWidget* pFocus) {
  SYS_Error->SetFail(sText);
  VSetFocus(pFocus);
  return false;
}

// Works through the data link's read-only state and does not disable the widget. A null pointer,
// or a widget that is no TSYS_DataEditor, is passed over silently, so a mistyped editor name shows
// up only as a lock that has no effect.
void TCIS_KodyDPHForm::Povol(QWidget* pEditor, bool bPovolit) {
  if (auto* p = dynamic_cast<TSYS_DataEditor*>(pEditor))
    p->Link().SetReadOnly(!bPovolit);
}

// A new code starts as a user code, with neither default flag, on side VYS. No editor of this form
// is bound to systemovy, so the N set here is what makes JeSystemovy() false for it.
bool TCIS_KodyDPHForm::FAfterReset() {
  if (!TSYS_DokladForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("systemovy")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("preddef")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("preddef_tuz")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("strana")).SetAsString(QStringLiteral("VYS"));
  return true;
}

bool TCIS_KodyDPHForm::FAfterResetPolozka() {
  if (!TSYS_DokladForm::FAfterResetPolozka())
    return false;
  Polozka.FieldByName(QStringLiteral("vykaz")).SetAsInteger(0);
  Polozka.FieldByName(QStringLiteral("vykaz_opr")).SetAsInteger(0);
  return true;
}

// Refuses a new line before it is begun when the header is a system code; the lines of a user code
// are not restricted here.
bool TCIS_KodyDPHForm::FBeforeResetPolozka() {
  if (!TSYS_DokladForm::FBeforeResetPolozka())
    return false;
  if (!JeSystemovy())
    return true;
  SYS_Error->SetFail(QStringLiteral("Riadky systémových kódov DPH nie je možné pridávať !"));
  return false;
}

bool TCIS_KodyDPHForm::FBeforeDeletePolozka() {
  if (!TSYS_DokladForm::FBeforeDeletePolozka())
    return false;
  if (!JeSystemovy())
    return true;
  SYS_Error->SetFail(QStringLiteral("Riadky systémových kódov DPH nie je možné vymazať !"));
  return false;
}

// Postings name analytic accounts only: the pick hides synthetic ones.
bool TCIS_KodyDPHForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // An account whose characters 4 to 6 are three dots is left out: "343..." is hidden, "343001" is
  // offered. Picks for other fields keep their full list.
  if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...') "));
  return true;
}

// Tells whether another code of the same side already has the flag set. The code's own row is
// excluded, so saving a flagged code again does not collide with itself. The column name is joined
// into the text because a bound parameter can stand only for a value.
bool TCIS_KodyDPHForm::ExistujeIny(const QString& sFlag) const {
  // sFlag is one of the two column names of this form, never typed text.
  return SYS_ConnectionForm->SQLConnect
             .Value(QStringLiteral("SELECT count(*) FROM ksz.kody_dph_hlavicka WHERE cislo_subjektu <> :cislo "
                                   "AND strana = :strana AND ") + sFlag + QStringLiteral(" = 'A'"),
                    {{QStringLiteral("cislo"), nCislo_subjektu}, {QStringLiteral("strana"), Hodnota("strana")}})
             .toLongLong() > 0;
}

// Checks run in order and the first failure ends them, so one message is shown at a time. The
// empty code is refused early also because front() below needs at least one character.
bool TCIS_KodyDPHForm::FKontrola() {
  if (!TSYS_DokladForm::FKontrola())
    return false;
  const QString sRefer = Hodnota("refer");
  if (sRefer.isEmpty())
    return Odmietni(QStringLiteral("Kód DPH je povinný údaj !"), DBRefer);
  if (Hodnota("popis").isEmpty())
    return Odmietni(QStringLiteral("Text kódu DPH je povinný údaj !"), DBPopis);
  if (Hodnota("strana").isEmpty())
    return Odmietni(QStringLiteral("Strana je povinný údaj !"), DBStrana);
  // System codes are exempt, so only they may begin with a digit or another character.
  if (!JeSystemovy() && !sVelkePismena.contains(sRefer.front()))
    return Odmietni(QStringLiteral("Prvý znak užívateľského kódu DPH musí byť písmeno !"), DBRefer);
  // Each default flag may be held by one code per side: with a flagged code on VYS, a second one
  // there is refused, while one on another side passes. The query runs only when the flag is A. A
  // database error becomes the failure text and a refusal instead of leaving the check as an
  // exception.
  try {
    if (Hodnota("preddef") == sA && ExistujeIny(QStringLiteral("preddef")))
      return Odmietni(QStringLiteral("Preddefinovaný kód samozdanenia pre túto stranu už existuje !"), DBPreddef);
    if (Hodnota("preddef_tuz") == sA && ExistujeIny(QStringLiteral("preddef_tuz")))
      return Odmietni(QStringLiteral("Preddefinovaný kód tuzemského samozdanenia pre túto stranu už existuje !"),
                      DBPreddefTuz);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

// Checks one line by itself: a start date, a period that does not end before it starts, a rate of
// at least 0, and an account wherever the rate is above 0.
bool TCIS_KodyDPHForm::FKontrolaPolozka() {
  if (!TSYS_DokladForm::FKontrolaPolozka())
    return false;
  const TSYS_Field& od = Polozka.FieldByName(QStringLiteral("platnost_od"));
  const TSYS_Field& po = Polozka.FieldByName(QStringLiteral("platnost_do"));
  if (od.IsNull())
    return Odmietni(QStringLiteral("Uveďte dátum, od ktorého je kód platný  !"), DBPlatnostOd);
  // An empty end date leaves the period open, and equal dates pass as a period of one day.
  if (!po.IsNull() && po.AsDate() < od.AsDate())
    return Odmietni(QStringLiteral("Platnosť do musí byť väčší ako platnosť od  !"), DBPlatnostDo);
  const Currency nSadzba = Polozka.FieldByName(QStringLiteral("sadzba")).AsCurrency();
  if (nSadzba < Currency(0))
    return Odmietni(QStringLiteral("Sadzba musí byť väčšia alebo rovná nule !"), DBSadzba);
  // A rate of 0 passes without an account; a rate of 20 does not. The test is <= 0 because an
  // emptied lookup holds 0.
  if (nSadzba > Currency(0) && Polozka.FieldByName(QStringLiteral("ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Pre sadzbu > 0 účet je povinný údaj !"), DBUcet);
  return true;
}

// After a load the side, the parent and the flags stay as created, and a system
// code keeps its code. A new code opens all of them again.
bool TCIS_KodyDPHForm::FRezim(const QString& sRezim) {
  if (!TSYS_DokladForm::FRezim(sRezim))
    return false;
  // Only "I", a new record, and "B", the state after a load, set the locks; in other modes they
  // stay as they were.
  const bool bNovy = sRezim == QLatin1String("I");
  if (!bNovy && sRezim != QLatin1String("B"))
    return true;
  if (bNovy)
    EnableCiselnik(DBNadrSadzba);
  else
    DisableCiselnik(DBNadrSadzba);
  Povol(DBPreddef, bNovy);
  Povol(DBPreddefTuz, bNovy);
  Povol(DBStrana, bNovy);
  // The code of a loaded user code can still be changed, unlike its side and flags.
  Povol(DBRefer, bNovy || !JeSystemovy());
  return true;
}

// Of a system code's line only the account stays open; the report lines are
// written with a new line.
bool TCIS_KodyDPHForm::FRezimPolozka(const QString& sRezim) {
  if (!TSYS_DokladForm::FRezimPolozka(sRezim))
    return false;
  const bool bNovy = sRezim == QLatin1String("I");
  if (!bNovy && sRezim != QLatin1String("B"))
    return true;
  // For a loaded line of a user code this is true and for one of a system code false, which
  // settles the dates, the rate and the name together.
  const bool bOtvorene = bNovy || !JeSystemovy();
  // These two depend on bNovy alone, so they are locked on a loaded line of a user code as well.
  Povol(DBVykaz, bNovy);
  Povol(DBVykazOpr, bNovy);
  EnableCiselnik(DBUcet);
  Povol(DBPlatnostOd, bOtvorene);
  Povol(DBPlatnostDo, bOtvorene);
  Povol(DBSadzba, bOtvorene);
  Povol(DBPopisPolozky, bOtvorene);
  return true;
}

void TCIS_KodyDPHForm::VFocus() { VSetFocus(DBRefer); }
void TCIS_KodyDPHForm::VFocusPolozka() { VSetFocus(DBPlatnostOd); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KodyDPHForm);
