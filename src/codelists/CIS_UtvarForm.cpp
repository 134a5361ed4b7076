/*
 * Edits an organisational unit and its allowed activities, and keeps the stock-document folder of
 * a warehouse unit in step with it. FRezim prepares the editors for the mode, and DBSkladClick
 * opens or clears the surcharge accounts. On a save, FBeforeUpdate creates the folder of a new
 * warehouse unit, FAfterUpdate checks the activities and renames an existing folder, and
 * FAfterCommit refreshes the menu tree. These steps share bResetStrom, which carries the news of a
 * folder change from the save to the commit.
 */
#include "codelists/CIS_UtvarForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Folders.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>
#include <utility>

using namespace SYS_Layout;

namespace {
constexpr int nVzorSkladu = 707; // template folder of stock documents
constexpr int nModulSkladu = 8;
} // namespace

// The filter looks at characters 4 to 6 of the account code: 504100 passes, 504... does not. It is
// given after each of the two account links, as each has its own pick. The folder link differs
// from the others, since it goes to ksz.zlozky by cislo_zlozky and reads only the name.
TSYS_ZaznamPopis TCIS_UtvarForm::Popis() {
  // Postings name analytic accounts only: the pick of a surcharge account hides the synthetic ones.
  const QString sAnalyticke = QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')");
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.utvary_hlavicka"))
      .Stlpec(QStringLiteral("sklad"))
      .Odkaz(QStringLiteral("ucet_prirazky_md"))
      .Filter(sAnalyticke)
      .Odkaz(QStringLiteral("ucet_prirazky_dal"))
      .Filter(sAnalyticke)
      .Odkaz(QStringLiteral("zlozka_skl"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód útvaru je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov názov je povinný údaj !"));
}

TCIS_UtvarForm::TCIS_UtvarForm() {
  setObjectName(QStringLiteral("CIS_UtvarForm"));
  setWindowTitle(QStringLiteral("Útvary"));
  ZaznamHlavicky = Popis();
  Riadky(QStringLiteral("ksz.utvary_polozka"), {QStringLiteral("okruh_prirazky")}).Odkaz(QStringLiteral("okruh"));

  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer), "Názov:", Edit("nazov").Do(DBNazov))
      .Row("", Check("sklad", QStringLiteral("Útvar skladu")).Do(DBSklad), "Zložka skladu:",
           Edit("zlozka_skl_nazov").ReadOnly())
      .Row("Účet prirážky MD:", Lookup("ucet_prirazky_md_refer").Do(DBUcetMD), "DAL:",
           Lookup("ucet_prirazky_dal_refer").Do(DBUcetDAL));
  // Has to follow the layout above, which sets DBSklad; until then the pointer is null.
  connect(DBSklad, &QCheckBox::clicked, this, &TCIS_UtvarForm::DBSkladClick);
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Okruh činnosti:", Lookup("okruh_refer").Do(DBOkruh), Lookup("okruh_nazov"))
      .Row("", Check("okruh_prirazky", QStringLiteral("Okruh prirážky")));
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 50);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 80);
  RDevGrid->AddColumn(QStringLiteral("okruh_nazov"), QStringLiteral("Názov okruhu"), 250);
  RDevGrid->AddColumn(QStringLiteral("okruh_prirazky"), QStringLiteral("Prirážka"), 60);
  FormCreate();
}

// Unit S1 named Sklad gives "Sklad (S1)". The creation and the renaming of the folder both take
// the name from here, so they cannot drift apart.
QString TCIS_UtvarForm::NazovZlozky() const {
  return Hodnota("nazov") + QStringLiteral(" (") + Hodnota("refer") + QLatin1Char(')');
}

// The unit's code followed by eight # signs: S1 gives S1########. A changed code therefore changes
// the mask as well as the folder's name.
QString TCIS_UtvarForm::MaskaZlozky() const { return Hodnota("refer") + QStringLiteral("########"); }

bool TCIS_UtvarForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_UtvarForm::FAfterResetPolozka() {
  Polozka.FieldByName(QStringLiteral("okruh_prirazky")).SetAsString(QStringLiteral("N"));
  return true;
}

// A line needs a linked activity, whose number is above zero; otherwise the line is refused and
// the focus goes to the activity lookup.
bool TCIS_UtvarForm::FKontrolaPolozka() {
  if (Polozka.FieldByName(QStringLiteral("okruh")).AsInteger() > 0)
    return true;
  return Odmietni(QStringLiteral("Okruh činnosti je povinný údaj !"), DBOkruh);
}

// Acts only on a new unit marked as a warehouse. The folder has to exist before the header is
// written, because its number is stored in the header's zlozka_skl.
bool TCIS_UtvarForm::FBeforeUpdate() {
  if (sMode != QLatin1String("I") || Hodnota("sklad") != QLatin1String("A"))
    return true;
  const int nZlozka = CreateZlozka(NazovZlozky(), MaskaZlozky(), nVzorSkladu, nModulSkladu, 1, QStringLiteral("A"),
                                   QStringLiteral("N"));
  // Without a folder number the save stops here, so no warehouse unit is written without its
  // folder.
  if (nZlozka <= 0)
    return false;
  Hlavicka.FieldByName(QStringLiteral("zlozka_skl")).SetAsInteger(nZlozka);
  // The name is only for the read-only editor on the form; the link itself is the number set
  // above.
  Hlavicka.FieldByName(QStringLiteral("zlozka_skl_nazov")).SetAsString(GetNazovZlozky(nZlozka));
  bResetStrom = true;
  return true;
}

// The activities are checked first, so a refused save does not get as far as renaming the folder.
// The renaming is for mode "U" only, as a folder created in mode "I" already has the current name
// and mask.
bool TCIS_UtvarForm::FAfterUpdate() {
  try {
    if (!KontrolaOkruhov())
      return false;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole priradených okruhov !"), e.Text()));
    return false;
  }
  if (sMode != QLatin1String("U") || Hodnota("sklad") != QLatin1String("A"))
    return true;
  if (!UpdateZlozka(Hlavicka.FieldByName(QStringLiteral("zlozka_skl")).AsInteger(), NazovZlozky(), MaskaZlozky(),
                    QStringLiteral("N")))
    return false;
  bResetStrom = true;
  return true;
}

// Raises EKolmar on a database error.
bool TCIS_UtvarForm::KontrolaOkruhov() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (Polozka.Active() && !Polozka.IsEmpty()) {
    const qint64 nInych =
        c.Value(QStringLiteral("SELECT count(*) FROM ksz.utvary_polozka WHERE cislo_subjektu = :cs "
                               "AND riadok <> :riadok AND okruh = :okruh"),
                {{QStringLiteral("cs"), nCislo_subjektu},
                 {QStringLiteral("riadok"), Polozka.FieldByName(QStringLiteral("riadok")).AsInteger()},
                 {QStringLiteral("okruh"), Polozka.FieldByName(QStringLiteral("okruh")).AsInteger()}})
            .toLongLong();
    if (nInych > 0) {
      SYS_Error->SetFail(QStringLiteral("K útvaru \"") + Hodnota("refer") + QStringLiteral("\" už bol priradený okruh \"") +
                         Polozka.FieldByName(QStringLiteral("okruh_refer")).AsString() + QStringLiteral("\" !"));
      bRefreshPolozka = true;
      return false;
    }
  }
  // Counts the rows in the table, not those in the form, so it relies on the line having been
  // written before this check. A count of 0 is refused, 1 is enough.
  const qint64 nPocet = c.Value(QStringLiteral("SELECT count(*) FROM ksz.utvary_polozka WHERE cislo_subjektu = :cs"),
                                {{QStringLiteral("cs"), nCislo_subjektu}})
                            .toLongLong();
  if (nPocet < 1) {
    SYS_Error->SetFail(QStringLiteral("Útvar musí mať aspoň jeden povolený okruh činnosti !"));
    return false;
  }
  return true;
}

// The menu tree is told once the folder's change is committed.
bool TCIS_UtvarForm::FAfterCommit() {
  // The exchange stands first so that the flag is cleared even when the form is not visible or
  // there is no menu to tell. A later commit without a folder change then leaves the tree alone.
  if (std::exchange(bResetStrom, false) && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return true;
}

bool TCIS_UtvarForm::FRezim(const QString& sRezim) {
  // Drops a flag left by a save that never reached its commit.
  bResetStrom = false;
  const bool bNovy = sRezim == QLatin1String("I");
  // Whether a unit is a warehouse is decided only while it is new, and only where the stock module
  // is installed, since the folder is created just in that first save.
  DBSklad->setEnabled(bNovy && IsSkladInstalled());
  // For a new unit the accounts start open; from then on each click on the check box decides. For
  // an existing unit the stored flag does, read only when the header is open.
  NastavUcty(bNovy || (Hlavicka.Active() && Hodnota("sklad") == QLatin1String("A")));
  return true;
}

void TCIS_UtvarForm::NastavUcty(bool bPovolene) {
  for (TSYS_ButtonEdit* p : {DBUcetMD, DBUcetDAL})
    bPovolene ? EnableCiselnik(p) : DisableCiselnik(p);
}

void TCIS_UtvarForm::DBSkladClick() {
  // Clearing fields makes sense only while the header is being inserted or edited, so a click in
  // another state changes nothing.
  const TDataSetState nStav = Hlavicka.State();
  if (nStav != TDataSetState::Insert && nStav != TDataSetState::Edit)
    return;
  // Reads the field, not the box, so the box must have written its new value to the header before
  // this runs.
  const bool bSklad = Hodnota("sklad") == QLatin1String("A");
  NastavUcty(bSklad);
  if (bSklad)
    return;
  // Both the account numbers and the codes shown for them are cleared; with the numbers alone, the
  // form would go on showing accounts the unit no longer has.
  for (const char* s : {"ucet_prirazky_md", "ucet_prirazky_dal", "ucet_prirazky_md_refer", "ucet_prirazky_dal_refer"})
    Hlavicka.FieldByName(QString::fromLatin1(s)).Clear();
}

void TCIS_UtvarForm::VFocusPolozka() { VSetFocus(DBOkruh); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_UtvarForm);
