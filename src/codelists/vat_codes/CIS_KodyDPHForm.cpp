/*
 * Edits a VAT code and its dated lines on two data sets, Hlavicka for the code and Polozka for the
 * lines. The constructor binds the editors to them; later FRezim and FRezimPolozka open or lock
 * the editors by mode, FKontrola and FKontrolaPolozka judge the values, and the reset and delete
 * handlers fill in defaults or refuse. JeSystemovy tells a delivered code from a user's own by the
 * header, so the header has to be loaded before the rules for the lines are applied.
 */
#include "codelists/vat_codes/CIS_KodyDPHForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
const QString sA = QStringLiteral("A");
const QString sN = QStringLiteral("N");
const QString sVelkePismena = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
} // namespace

// strana is tied to the choices of the DPH_Kod column, the same ones the form's combo offers, so
// the two have to be changed together.
TSYS_ZaznamPopis TCIS_KodyDPHForm::Popis() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.kody_dph_hlavicka"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód DPH je povinný údaj !"), true)
      .Stlpec(QStringLiteral("popis")).Povinny(QStringLiteral("Text kódu DPH je povinný údaj !"), true)
      .Stlpec(QStringLiteral("strana")).Povinny(QStringLiteral("Strana je povinný údaj !"), true)
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Kod))
      .Stlpce({QStringLiteral("preddef"), QStringLiteral("systemovy"), QStringLiteral("preddef_tuz")})
      .Odkaz(QStringLiteral("nadr_sadzba"));
}

// The data sets are described first, then the editors and grid columns are tied to them, and
// FormCreate comes last, once all of them exist. Each Do(...) puts the new editor into its member,
// which the checks and mode methods use later for focus and locking. A field taken out of the
// layout must therefore go from those methods too.
TCIS_KodyDPHForm::TCIS_KodyDPHForm() {
  setObjectName(QStringLiteral("CIS_KodyDPHForm"));
  setWindowTitle(QStringLiteral("Kódy DPH"));
  ZaznamHlavicky = Popis();
  Riadky(QStringLiteral("ksz.kody_dph_polozka"),
         {QStringLiteral("platnost_od"), QStringLiteral("platnost_do"), QStringLiteral("sadzba"), QStringLiteral("vykaz"),
          QStringLiteral("vykaz_opr"), QStringLiteral("popis")})
      .Odkaz(QStringLiteral("ucet"));
  // The format belongs to a field of the opened data set, so it is set in the handler that runs at
  // each opening.
  Polozka.AfterOpen = [](TSYS_DataSet& ds) { ds.FieldByName(QStringLiteral("sadzba")).DisplayFormat = QStringLiteral("0 %"); };

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód DPH:", Edit("refer").Do(DBRefer), "Strana:",
           Combo("strana", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Kod)).Do(DBStrana))
      .Row("Text:", Edit("popis").Do(DBPopis))
      .Row("Nadr. kód:", Lookup("nadr_sadzba_refer").Do(DBNadrSadzba), Lookup("nadr_sadzba_nazov"))
      .Row("", Check("preddef", QStringLiteral("preddefinovaný kód pre samozdanenie")).Do(DBPreddef))
      .Row("", Check("preddef_tuz", QStringLiteral("preddefinovaný kód pre tuzemské samozdanenie")).Do(DBPreddefTuz));
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Platnosť od:", Date("platnost_od").Do(DBPlatnostOd), "Platnosť do:", Date("platnost_do").Do(DBPlatnostDo))
      .Row("Sadzba:", Calc("sadzba").Do(DBSadzba), "Výk.:", Calc("vykaz").Do(DBVykaz), "Opr.:",
           Calc("vykaz_opr").Do(DBVykazOpr))
      .Row("Účet:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"))
      .Row("Názov platný pre dané obdobie:", Edit("popis").Do(DBPopisPolozky));

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 90);
  RDevGrid->AddColumn(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 90);
  RDevGrid->AddColumn(QStringLiteral("sadzba"), QStringLiteral("Sadzba"), 70);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  RDevGrid->AddColumn(QStringLiteral("vykaz"), QStringLiteral("Výk."), 50);
  RDevGrid->AddColumn(QStringLiteral("vykaz_opr"), QStringLiteral("Opr."), 50);
  RDevGrid->AddColumn(QStringLiteral("popis"), QStringLiteral("Názov platný pre dané obdobie"), 260);
  FormCreate();
}

// Gives false while the header is closed, so no field is read then. The value is trimmed, so a
// flag padded with blanks still matches.
bool TCIS_KodyDPHForm::JeSystemovy() const { return Hlavicka.Active() && Hodnota("systemovy").trimmed() == sA; }

// The link knows only a read-only state, hence the negation: true opens the editor.
void TCIS_KodyDPHForm::Povol(TSYS_DataEditor* pEditor, bool bPovolit) { pEditor->Link().SetReadOnly(!bPovolit); }

bool TCIS_KodyDPHForm::FAfterReset() {
  // The flags get an explicit N, so a code made here is a user's own for JeSystemovy and is not
  // predefined until a box is ticked.
  Hlavicka.FieldByName(QStringLiteral("systemovy")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("preddef")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("preddef_tuz")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("strana")).SetAsString(QStringLiteral("VYS"));
  return true;
}

bool TCIS_KodyDPHForm::FAfterResetPolozka() {
  Polozka.FieldByName(QStringLiteral("vykaz")).SetAsInteger(0);
  Polozka.FieldByName(QStringLiteral("vykaz_opr")).SetAsInteger(0);
  return true;
}

bool TCIS_KodyDPHForm::FBeforeResetPolozka() {
  // A new header was marked N by FAfterReset, so lines can be added to it.
  if (!JeSystemovy())
    return true;
  SYS_Error->SetFail(QStringLiteral("Riadky systémových kódov DPH nie je možné pridávať !"));
  return false;
}

bool TCIS_KodyDPHForm::FBeforeDeletePolozka() {
  if (!JeSystemovy())
    return true;
  SYS_Error->SetFail(QStringLiteral("Riadky systémových kódov DPH nie je možné vymazať !"));
  return false;
}

// Postings name analytic accounts only: the pick hides synthetic ones.
bool TCIS_KodyDPHForm::BeforeCiselnik(const QString& sField) {
  // The base class may refuse the pick; the filter is added only after it has agreed.
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // Characters 4 to 6 of the reference decide: "343..." is hidden, "343100" stays in the list.
  if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...') "));
  return true;
}

// The shown record is left out by its number, so saving a flagged code again does not clash with
// itself. The column name is joined into the text because a bound parameter can stand only for a
// value. A database error leaves as an exception, which FKontrola turns into a refusal.
bool TCIS_KodyDPHForm::ExistujeIny(const QString& sFlag) const {
  // sFlag is one of the two column names of this form, never typed text.
  return SYS_ConnectionForm->SQLConnect
             .Value(QStringLiteral("SELECT count(*) FROM ksz.kody_dph_hlavicka WHERE cislo_subjektu <> :cislo "
                                   "AND strana = :strana AND ") + sFlag + QStringLiteral(" = 'A'"),
                    {{QStringLiteral("cislo"), nCislo_subjektu}, {QStringLiteral("strana"), Hodnota("strana").trimmed()}})
             .toLongLong() > 0;
}

bool TCIS_KodyDPHForm::FKontrola() {
  const QString sRefer = Hodnota("refer").trimmed();
  // The letters are capitals without accents and the code is not upper-cased first: "A20" passes,
  // "a20" and "20A" are refused. System codes are exempt.
  if (!JeSystemovy() && !sVelkePismena.contains(sRefer.front()))
    return Odmietni(QStringLiteral("Prvý znak užívateľského kódu DPH musí byť písmeno !"), DBRefer);
  try {
    // The two flags are counted apart and per side. When one VYS code has preddef, a second VYS
    // code may still take preddef_tuz, and a code of another side may take preddef. The query runs
    // only when the flag is set.
    if (Hodnota("preddef").trimmed() == sA && ExistujeIny(QStringLiteral("preddef")))
      return Odmietni(QStringLiteral("Preddefinovaný kód samozdanenia pre túto stranu už existuje !"), DBPreddef);
    if (Hodnota("preddef_tuz").trimmed() == sA && ExistujeIny(QStringLiteral("preddef_tuz")))
      return Odmietni(QStringLiteral("Preddefinovaný kód tuzemského samozdanenia pre túto stranu už existuje !"),
                      DBPreddefTuz);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

bool TCIS_KodyDPHForm::FKontrolaPolozka() {
  const TSYS_Field& od = Polozka.FieldByName(QStringLiteral("platnost_od"));
  const TSYS_Field& po = Polozka.FieldByName(QStringLiteral("platnost_do"));
  if (od.IsNull())
    return Odmietni(QStringLiteral("Uveďte dátum, od ktorého je kód platný  !"), DBPlatnostOd);
  // An empty end is accepted, and so is an end equal to the start, which gives a line valid for a
  // single day.
  if (!po.IsNull() && po.AsDate() < od.AsDate())
    return Odmietni(QStringLiteral("Platnosť do musí byť väčší ako platnosť od  !"), DBPlatnostDo);
  const Currency nSadzba = Polozka.FieldByName(QStringLiteral("sadzba")).AsCurrency();
  if (nSadzba < Currency(0))
    return Odmietni(QStringLiteral("Sadzba musí byť väčšia alebo rovná nule !"), DBSadzba);
  // A rate of 0 needs no account, while 0.01 already does.
  if (nSadzba > Currency(0) && Polozka.FieldByName(QStringLiteral("ucet")).AsInteger() <= 0)
    return Odmietni(QStringLiteral("Pre sadzbu > 0 účet je povinný údaj !"), DBUcet);
  return true;
}

// After a load the side, the parent and the flags stay as created, and a system
// code keeps its code. A new code opens all of them again.
bool TCIS_KodyDPHForm::FRezim(const QString& sRezim) {
  // Modes other than "I" and "B" leave the editors as they were last set.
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
  // The one editor here that can stay open after a load, namely for a code that is not a system
  // one.
  Povol(DBRefer, bNovy || !JeSystemovy());
  return true;
}

// Of a system code's line only the account stays open; the report lines are
// written with a new line.
bool TCIS_KodyDPHForm::FRezimPolozka(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  if (!bNovy && sRezim != QLatin1String("B"))
    return true;
  // Three cases follow. A new line has all its editors open, a loaded line of a user's code all
  // but the two report lines, and a loaded line of a system code just the account.
  const bool bOtvorene = bNovy || !JeSystemovy();
  Povol(DBVykaz, bNovy);
  Povol(DBVykazOpr, bNovy);
  EnableCiselnik(DBUcet);
  Povol(DBPlatnostOd, bOtvorene);
  Povol(DBPlatnostDo, bOtvorene);
  Povol(DBSadzba, bOtvorene);
  Povol(DBPopisPolozky, bOtvorene);
  return true;
}

void TCIS_KodyDPHForm::VFocusPolozka() { VSetFocus(DBPlatnostOd); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KodyDPHForm);
