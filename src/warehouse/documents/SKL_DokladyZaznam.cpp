/*
 * Fills, checks, saves and deletes a stock document through the hooks its base record calls. The
 * header comes first, because the movement kind's type steers nearly every later step.
 * VyberMaterialu then proposes a line from the store's card, VypocetHodnoty and VypocetPredaja
 * derive its amounts, and FKontrolaPolozka and FBeforeUpdatePolozka decide whether it may be
 * written. Deletion passes the reversed document's number in nCS_Storno from FBeforeDelete to the
 * two hooks after it. The type of the kind and the accounts' requirements are cached in the
 * record, so repeated checks do not read them again.
 */
#include "warehouse/documents/SKL_DokladyZaznam.h"

#include "warehouse/SKL_Ponuky.h"
#include "warehouse/SKL_SkladRoutines.h"

#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
const QString sMnozstvo = QStringLiteral(",0.00##"); // quantities: two decimals shown, four kept
const QString sStyri = QStringLiteral(",0.0000");
const QString sPercento = QStringLiteral(",0");
const Currency nSto(100);

TSYS_Connection& Praca() { return SYS_ConnectionForm->SQLConnect; }
} // namespace

TSYS_ZaznamPopis TSKL_DokladyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_doklady_hlavicka"));
  // Only skl_cena is tied to the lines, as the sum of their cena; fakt_cena starts at 0 and is not
  // derived from them here.
  p.Stlpce({S("faktura"), S("dod_list"), S("prep_dok")})
      .Stlpec(S("datum"))
      .Popis(S("Dátum"))
      .PredvolenyDnes()
      .Format(S("dd.mm.yyyy"))
      .Odkaz(S("sklad"))
      .Odkaz(S("pohyb"))
      .Odkaz(S("partner"))
      .Odkaz(S("fakt_id"))
      .Nekopirovat()
      .Odkaz(S("storno_doklad"))
      .Nekopirovat()
      .Stlpec(S("fakt_cena"))
      .Predvolena(0)
      .Suma()
      .Stlpec(S("skl_cena"))
      .Predvolena(0)
      .Suma()
      .SucetRiadkov(S("cena"));
  // Both states start at "Z". The edit checks treat them differently: stav blocks a change only at
  // "R", while stavdokl blocks it at anything but "Z".
  p.Stlpec(S("stav")).Predvolena(S("Z")).Nekopirovat().Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu));
  p.Stlpec(S("stavdokl"))
      .Predvolena(S("Z"))
      .Nekopirovat()
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavSkladDokladu));
  p.Stlpec(S("je_faktura")).Predvolena(S("N")).Nekopirovat().Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  return p;
}

TSYS_ZaznamPopis TSKL_DokladyZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.skl_doklady_polozka"));
  for (const char* s : {"material", "mj", "md_ucet", "dal_ucet", "prir_ucet_md", "prir_ucet_dal", "utvar", "okruh", "stroj"})
    p.Odkaz(QLatin1String(s));
  // Only the rates valid on the working date.
  p.Odkaz(S("sadzba_dane")).Filter(SKL_Ponuky::PlatneSadzby(), SKL_Ponuky::PlatnostDnes());
  for (const char* s : {"na_sklade", "mnozstvo", "stornovanie"})
    p.Stlpec(QLatin1String(s)).Format(sMnozstvo);
  for (const char* s : {"cena", "prir_cena", "suma_dph"})
    p.Stlpec(QLatin1String(s)).Suma();
  for (const char* s : {"jedn_cena", "pred_cena", "po_zlave", "pred_cena_celk"})
    p.Stlpec(QLatin1String(s)).Format(sStyri);
  for (const char* s : {"prir", "zlava"})
    p.Stlpec(QLatin1String(s)).Format(sPercento);
  p.Stlpec(S("storno_objekt"));
  return p;
}

TSKL_DokladyZaznam::TSKL_DokladyZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// ---- the movement kind

QString TSKL_DokladyZaznam::TypPohybu() {
  // The cached type belongs to the kind in nPohybTypu, which starts at -1 so that even a document
  // without a kind (0) takes the branch once and gets an empty type without a query. Changing the
  // header's kind is enough to refresh it. The trim matters, for callers compare the result with
  // one-character strings.
  const int nPohyb = Pole("pohyb").AsInteger();
  if (nPohyb != nPohybTypu) {
    sTyp = nPohyb > 0 ? GetTriedaVarS(705, nPohyb, QStringLiteral("typ")).trimmed() : QString();
    nPohybTypu = nPohyb;
  }
  return sTyp;
}

bool TSKL_DokladyZaznam::Vydaj() { return SKL_Ponuky::JeVydajovyTyp(TypPohybu()); }

// ---- amounts

Currency TSKL_DokladyZaznam::Hodnota(const Currency& nMnozstvo, const Currency& nJednCena) {
  // The two roundings are not the same as one. A quantity of 0.5 at 0.0099 gives 0.00495, which is
  // kept as 0.0050 and ends as 0.01; rounding straight to cents would give 0.00. Any code that
  // recomputes a line value must go through here to agree with the stored one.
  return Currency::Multiply(nMnozstvo, nJednCena, 4, Currency::TRound::HalfEven).RoundHalfUp(2);
}

Currency TSKL_DokladyZaznam::Percento(const Currency& nZaklad, const Currency& nPercento) {
  // Multiplies and divides in one operation, so the result is rounded once only: 12.5 % of 0.20 is
  // 0.025 and comes out as 0.03.
  return Currency::MultiplyDivide(nZaklad, nPercento, nSto, 2, Currency::TRound::HalfUp);
}

TSKL_DokladyZaznam::TPredaj TSKL_DokladyZaznam::Predaj(const Currency& nPredCena, const Currency& nZlava,
                                                       const Currency& nSadzba) {
  TPredaj p;
  // Without a discount the price keeps all its decimals; with one, only the reduction is rounded
  // to cents. A price of 10.00 with discount 15 and rate 20 gives 8.50 after the discount, VAT
  // 1.70 and a total of 10.20.
  p.nPoZlave = nZlava == Currency() ? nPredCena : nPredCena - Percento(nPredCena, nZlava);
  p.nSumaDph = Currency::MultiplyDivide(p.nPoZlave, nSadzba, nSto, 4, Currency::TRound::HalfEven).RoundHalfUp(2);
  p.nCelkom = p.nPoZlave + p.nSumaDph;
  return p;
}

void TSKL_DokladyZaznam::VypocetHodnoty() {
  // A revaluation stores a difference, not a value: 10 pieces on hand at a new unit price of 2.50
  // are worth 25.00, and with 22.00 on the card the line gets 3.00. A lower price makes it
  // negative. The surcharge is set to zero, so none is left from an earlier calculation.
  if (TypPohybu() == QLatin1String("9")) {
    const Currency nKarta = GetCenaKarty(Pole("sklad").AsInteger(), PoleRiadku("material").AsInteger());
    PoleRiadku("cena").SetAsCurrency(Hodnota(Riadok("na_sklade"), Riadok("jedn_cena")) - nKarta);
    PoleRiadku("prir_cena").SetAsCurrency(Currency());
    return;
  }
  const Currency nCena = Hodnota(Riadok("mnozstvo"), Riadok("jedn_cena"));
  PoleRiadku("cena").SetAsCurrency(nCena);
  // The surcharge is taken from the value already rounded to cents, so it can be recomputed from
  // the stored cena.
  PoleRiadku("prir_cena").SetAsCurrency(Percento(nCena, Riadok("prir")));
}

void TSKL_DokladyZaznam::VypocetPredaja() {
  // Reads pred_cena, zlava and sadzba_dane from the edited line, so these must be set before the
  // call.
  const int nSadzba = PoleRiadku("sadzba_dane").AsInteger();
  const Currency nPercento(nSadzba > 0 ? GetTriedaVarI(700, nSadzba, QStringLiteral("percento")) : 0);
  const TPredaj p = Predaj(Riadok("pred_cena"), Riadok("zlava"), nPercento);
  PoleRiadku("po_zlave").SetAsCurrency(p.nPoZlave);
  PoleRiadku("suma_dph").SetAsCurrency(p.nSumaDph);
  PoleRiadku("pred_cena_celk").SetAsCurrency(p.nCelkom);
}

std::optional<TSYS_Connection::TRead> TSKL_DokladyZaznam::VolbaMaterialu(const TSYS_Connection::TRead& kandidati) {
  return CitanieVolbyMaterialu(Pole("sklad").AsInteger(), Pole("pohyb").AsInteger(), kandidati);
}

bool TSKL_DokladyZaznam::VyberMaterialu(int nMaterial, const TSYS_Result* pVolba) {
  // The header's store and kind must be set by now, for the card, the accounts and the surcharge
  // are all looked up by them. The line's value is not computed here; that is left to
  // VypocetHodnoty.
  const int nSklad = Pole("sklad").AsInteger();
  const int nPohyb = Pole("pohyb").AsInteger();
  const bool bVydaj = Vydaj();
  // Empty when no answer came with the choice or when it does not hold this material. The card and
  // the accounts are then read separately below.
  const std::optional<int> nVolby = pVolba ? RiadokVolbyMaterialu(*pVolba, nMaterial) : std::nullopt;
  // The card in one statement; the material's code and name and the kind's accounts
  // come from the code lists the session keeps, asked with the card's trip when not
  // kept yet. A look-up's read of its candidates brought the card and accounts with it.
  const bool bZmena = PoleRiadku("material").AsInteger() != nMaterial;
  if (bZmena)
    TSYS_ZoznamySedenia::SubjektVopred(nMaterial);
  // Single-entry books skip the account look-up; nMD and nDAL stay 0 and the line's account links
  // are cleared.
  const bool bUcty = !SYS_Global->IsJU();
  if (bUcty && !nVolby)
    TSYS_ZoznamySedenia::Vopred(CitanieUctovPohybu(nMaterial, nPohyb));
  TMaterialRiadku karta;
  // The comma expression copies the card out of the look-up's answer and counts it as found;
  // otherwise GetMaterialRiadku reports whether there is one. A missing card stops only an issue,
  // so a first receipt of a material can go on.
  const bool bKarta = nVolby ? (karta = KartaVolby(*pVolba, *nVolby), true) : GetMaterialRiadku(nSklad, nMaterial, karta);
  if (bZmena)
    SetOdkaz(Polozka, QStringLiteral("material"), nMaterial);
  // The material was linked just above, so a refusal has to take it off again. It returns before
  // the accounts, unit and prices below are written. A card with a zero or negative quantity is
  // refused like a missing one.
  if (bVydaj && (!bKarta || karta.nMnozstvo <= Currency())) {
    SetOdkaz(Polozka, QStringLiteral("material"), 0);
    return false;
  }
  int nMD = 0, nDAL = 0;
  // Both accounts are zeroed when the look-up fails, so that half a pair is never proposed.
  // FKontrolaPolozka later refuses a line whose account is 0.
  if (bUcty && !(nVolby ? UctyVolby(*pVolba, *nVolby, nPohyb, nMD, nDAL) : GetUctyPohybu(nMaterial, nPohyb, nMD, nDAL)))
    nMD = nDAL = 0;
  SetOdkaz(Polozka, QStringLiteral("md_ucet"), nMD);
  SetOdkaz(Polozka, QStringLiteral("dal_ucet"), nDAL);
  PoleRiadku("na_sklade").SetAsCurrency(karta.nMnozstvo);
  // The unit is the card's; without one the line has none until the user types it,
  // never the unit of a material chosen before on this line.
  bMjKarty = karta.nMj > 0;
  SetOdkaz(Polozka, QStringLiteral("mj"), karta.nMj);
  SetOdkaz(Polozka, QStringLiteral("sadzba_dane"), karta.nSadzbaDane);
  PoleRiadku("jedn_cena").SetAsCurrency(bVydaj ? karta.nJednCena : karta.nPoslednaPrijmova);
  const QString sTypPohybu = TypPohybu();
  // Types other than "5" and "6" are complete at this point, with neither a surcharge nor a sale
  // price to propose.
  if (sTypPohybu != QLatin1String("5") && sTypPohybu != QLatin1String("6"))
    return true;
  Currency nSpotreba, nPredaj;
  GetPrirazkaDokladu(nPohyb, nMaterial, nSklad, nSpotreba, nPredaj);
  // A non-zero nSpotreba ends the proposal without a sale block. The percentage is written only
  // when the line has both surcharge accounts, which FAfterResetPolozka looks up for type "6";
  // otherwise prir keeps its value.
  if (nSpotreba != Currency()) {
    if (PoleRiadku("prir_ucet_md").AsInteger() > 0 && PoleRiadku("prir_ucet_dal").AsInteger() > 0)
      PoleRiadku("prir").SetAsCurrency(nSpotreba);
    return true;
  }
  const int nPartner = Pole("partner").AsInteger();
  PoleRiadku("zlava").SetAsCurrency(nPartner > 0 ? GetZlavaPartnera(nPartner) : Currency());
  const Currency nJednCena = Riadok("jedn_cena");
  // The card's own sale price wins. Without one the price is built from the unit price set above:
  // 8.00 with nPredaj at 25 gives 10.00. VypocetPredaja must come last, since it reads this price,
  // the discount and the VAT rate from the line.
  PoleRiadku("pred_cena")
      .SetAsCurrency(karta.nPredCena != Currency() ? karta.nPredCena : nJednCena + Percento(nJednCena, nPredaj));
  VypocetPredaja();
  return true;
}

// ---- header

bool TSKL_DokladyZaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  // The posted state is tested first, so a document both posted and realised reports the posting.
  // The reason goes to sCanEditMessage, not to SYS_Error as in KontrolaStavu.
  if (Pole("stav").AsString() == QLatin1String("R")) {
    sCanEditMessage = S("Doklad už bol účtovaný, oprava nie je povolená !");
    return false;
  }
  if (Pole("stavdokl").AsString() != QLatin1String("Z")) {
    sCanEditMessage = S("Doklad už bol realizovaný, oprava nie je povolená ! ");
    return false;
  }
  return true;
}

bool TSKL_DokladyZaznam::FAfterRetrieve() {
  // Cleared before the base class goes on, so nothing it calls meets an account's requirement
  // cached for the previous document.
  if (bVizualny)
    aAnalytika.clear();
  return TSYS_DokladZaznam::FAfterRetrieve();
}

bool TSKL_DokladyZaznam::FAfterReset() {
  if (bVizualny)
    aAnalytika.clear();
  // Proposes the store assigned to the document's folder. If several share the folder, the lowest
  // number wins, which keeps the choice the same each time; with none, both number and code are
  // emptied together. A failed read is reported and stops the new document.
  try {
    const TSYS_Result r = Praca().Exec(
        QStringLiteral("SELECT u.cislo_subjektu, s.refer FROM ksz.utvary_hlavicka u JOIN ksz.subjekty s "
                       "ON s.cislo_subjektu = u.cislo_subjektu WHERE u.zlozka_skl = :zlozka ORDER BY u.cislo_subjektu "
                       "LIMIT 1"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    Pole("sklad").SetAsInteger(r.RowCount() > 0 ? static_cast<int>(r.AsInteger(0, 0)) : 0);
    Pole("sklad_refer").SetAsString(r.RowCount() > 0 ? r.AsString(0, 1) : QString());
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(S("Chyba pri načítaní parametrov skladu !"), e.Text()));
    return false;
  }
  return true;
}

bool TSKL_DokladyZaznam::KontrolaHlavicky() {
  // The empty date is refused before AsDate is asked for the year check. FBeforeResetPolozka runs
  // the same checks, so no line is started without a kind, on which the line's defaults depend.
  if (Pole("datum").IsNull())
    return Odmietni(S("Dátum je povinný údaj !"), S("datum"));
  if (JeMimoRoka(Pole("datum").AsDate()))
    return Odmietni(S("Dátum je mimo účtovného roka !"), S("datum"));
  if (Pole("pohyb").AsInteger() <= 0)
    return Odmietni(S("Druh pohybu je povinný údaj !"), S("pohyb"));
  return true;
}

bool TSKL_DokladyZaznam::FKontrola() { return KontrolaHlavicky(); }

// ---- lines

bool TSKL_DokladyZaznam::KontrolaStavu(const char* sZauctovany, const char* sNezapisany) {
  if (Pole("stav").AsString() == QLatin1String("R")) {
    SYS_Error->SetFail(S(sZauctovany));
    return false;
  }
  if (Pole("stavdokl").AsString() != QLatin1String("Z")) {
    SYS_Error->SetFail(S(sNezapisany));
    return false;
  }
  return true;
}

bool TSKL_DokladyZaznam::FBeforeResetPolozka() {
  // The state is checked before the header, and the first refusal ends the chain, so only one
  // message is set.
  return KontrolaStavu("Doklad je v stave \"Rozúčtovaný\", nahrávanie riadkov nie je povolené !",
                       "Doklad nie je v stave \"Zapísaný\", nahrávanie riadkov nie je povolené !") &&
         KontrolaHlavicky();
}

bool TSKL_DokladyZaznam::FAfterResetPolozka() {
  // Starts every amount at zero, so the calculations and the comparisons with zero in
  // FKontrolaPolozka work on a number from the start.
  for (const char* s : {"na_sklade", "mnozstvo", "jedn_cena", "pred_cena", "po_zlave", "suma_dph", "zlava",
                        "pred_cena_celk", "cena", "prir", "prir_cena", "stornovanie"})
    PoleRiadku(s).SetAsCurrency(Currency());
  bMjKarty = false;
  // Only type "6" gets surcharge accounts. They are set when the line starts because
  // VyberMaterialu needs them in place before it proposes the percentage.
  if (TypPohybu() != QLatin1String("6"))
    return true;
  int nMD = 0, nDAL = 0;
  GetUctyPrirazky(Pole("sklad").AsInteger(), Pole("pohyb").AsInteger(), nMD, nDAL);
  SetOdkaz(Polozka, QStringLiteral("prir_ucet_md"), nMD);
  SetOdkaz(Polozka, QStringLiteral("prir_ucet_dal"), nDAL);
  return true;
}

bool TSKL_DokladyZaznam::FBeforeDeletePolozka() {
  return KontrolaStavu("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !",
                       "Doklad nie je v stave \"Zapísaný\", vymazanie nie je povolené !");
}

bool TSKL_DokladyZaznam::FKontrolaPolozka() {
  if (PoleRiadku("material").AsInteger() == 0)
    return OdmietniPolozku(S("Skladová položká je povinný údaj !"), S("material"));
  // Only zero is refused. A negative quantity has to pass, for that is how the lines of a reversal
  // are kept; a revaluation has no quantity to check.
  if (TypPohybu() != QLatin1String("9") && Riadok("mnozstvo") == Currency())
    return OdmietniPolozku(S("Množstvo je povinný údaj !"), S("mnozstvo"));
  if (PoleRiadku("mj").AsInteger() == 0)
    return OdmietniPolozku(S("Merná jednotka je povinný údaj !"), S("mj"));
  if (Riadok("jedn_cena") == Currency())
    return OdmietniPolozku(S("Jednotková cena je povinný údaj !"), S("jedn_cena"));
  if (SYS_Global->IsJU())
    return true;
  // The refusal points at the material, because choosing it is what fills both accounts.
  if (PoleRiadku("md_ucet").AsInteger() == 0)
    return OdmietniPolozku(S("Nie je uvedený účet strany MD !"), S("material"));
  if (PoleRiadku("dal_ucet").AsInteger() == 0)
    return OdmietniPolozku(S("Nie je uvedený účet strany DAL !"), S("material"));
  // An issue is tested on its MD account, any other kind on its DAL account; the opposite
  // account's requirements are not asked for. One cached answer then decides on the department,
  // the activity and the machine.
  const QString sAnalytika = Analytika(PoleRiadku(Vydaj() ? "md_ucet" : "dal_ucet").AsInteger());
  if (JePovinnyUtvar(sAnalytika) && PoleRiadku("utvar").AsInteger() == 0)
    return OdmietniPolozku(S("Pre uvedený účet útvar je povinná položka !"), S("utvar"));
  if (JePovinnyOkruh(sAnalytika) && PoleRiadku("okruh").AsInteger() == 0)
    return OdmietniPolozku(S("Pre uvedený účet okruh činnosti je povinná položka !"), S("okruh"));
  if (JePovinnyStroj(sAnalytika) && PoleRiadku("stroj").AsInteger() == 0)
    return OdmietniPolozku(S("Pre uvedený účet číslo stroja je povinná položka !"), S("stroj"));
  return true;
}

// The check reads the lines alone: a stored document's year is the one it was loaded
// with, for any change of its register row fails the save's version check, which its
// first trip makes under the row's lock. So the read names no table the save's
// register write changes, and its answer sent in that trip waits for the check.
TSYS_Connection::TRead TSKL_DokladyZaznam::CitanieMaterialu(int nMaterial, int nDoklad, int nRiadok) {
  // Returns the matching rows rather than a count, because row locking cannot be combined with an
  // aggregate. The line's own number is excluded, so saving a line again does not collide with
  // itself.
  return {QStringLiteral("SELECT pol.riadok FROM ksz.skl_doklady_polozka pol WHERE pol.cislo_subjektu = :doklad "
                         "AND pol.material = :material AND pol.riadok <> :riadok FOR UPDATE OF pol"),
          {{QStringLiteral("doklad"), nDoklad},
           {QStringLiteral("material"), nMaterial},
           {QStringLiteral("riadok"), nRiadok}},
          {},
          {}};
}

bool TSKL_DokladyZaznam::RokDokladuPlati() const {
  return nYearSubjekt == SYS_Global->sRok.toInt();
}

bool TSKL_DokladyZaznam::ExistujeMaterial(int nMaterial, int nDoklad, int nRiadok, bool& bChyba) {
  // A false result has two meanings, "no such line" and "the read failed", and bChyba tells them
  // apart. The caller must test it before going on.
  bChyba = false;
  // A document of another year than the session's holds no line this check sees.
  if (!RokDokladuPlati())
    return false;
  try {
    // The statement comes from the same builder as the reads CitaniaUlozenia sends ahead, so both
    // ask exactly the same question.
    const TSYS_Connection::TRead r = CitanieMaterialu(nMaterial, nDoklad, nRiadok);
    return Praca().Exec(r.sStatement, r.params).RowCount() > 0;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(S("Chyba pri kontrole riadku - chybové hlásenie:\r\r") + e.Text());
    bChyba = true;
    return false;
  }
}

// Each line a stored document's save writes asks the check of its material in the
// save's first trip; a material written twice is refused without it.
QList<TSYS_Connection::TRead> TSKL_DokladyZaznam::CitaniaUlozenia() const {
  QList<TSYS_Connection::TRead> a = TSYS_DokladZaznam::CitaniaUlozenia();
  // A new document has no stored lines to compare with, and one of another year is not checked at
  // all, so both add nothing to the base class's reads.
  if (sMode != QLatin1String("U") || nCislo_subjektu == 0 || !RokDokladuPlati())
    return a;
  const QVariantList aMaterialy = UkladaneHodnoty(QStringLiteral("material"));
  const QVariantList aRiadky = UkladaneHodnoty(QStringLiteral("riadok"));
  // The two lists are paired by position; if their lengths differ, a material could meet another
  // line's number, so nothing is asked ahead.
  if (aMaterialy.size() != aRiadky.size())
    return a;
  for (qsizetype i = 0; i < aMaterialy.size(); ++i) {
    const int nMaterial = aMaterialy[i].toInt();
    // With materials 12, 15 and 12 only 15 is asked about; the repeated 12 is refused by
    // FBeforeUpdatePolozka from the list itself.
    if (nMaterial != 0 && aMaterialy.count(aMaterialy[i]) == 1)
      a.append(CitanieMaterialu(nMaterial, nCislo_subjektu, aRiadky[i].toInt()));
  }
  return a;
}

bool TSKL_DokladyZaznam::FBeforeUpdatePolozka() {
  const int nMaterial = PoleRiadku("material").AsInteger();
  // A material twice among the lines this save writes, or on a stored line of another
  // number; a document this save inserts has no stored lines.
  const QVariantList aMaterialy = UkladaneHodnoty(QStringLiteral("material"));
  bool bChyba = false;
  // The lines being written are compared first and need no query. The database is asked only if
  // they hold no duplicate and the document is not being inserted.
  if (aMaterialy.count(QVariant(nMaterial)) > 1 ||
      (sMode != QLatin1String("I") && ExistujeMaterial(nMaterial, nCislo_subjektu, PoleRiadku("riadok").AsInteger(), bChyba))) {
    SYS_Error->SetFail(S("Doklad \"%1\" už obsahuje skladovú položku č. \"%2\" !")
                           .arg(Pole("refer").AsString().trimmed(), ReferOdkazu(Polozka, S("material")).trimmed()));
    return false;
  }
  // ExistujeMaterial has already reported the failure, so the save just stops here.
  if (bChyba)
    return false;
  // An issue that empties the card takes the card's whole value, whatever the product gives.
  if (Vydaj() && Riadok("na_sklade") - Riadok("mnozstvo") == Currency()) {
    const Currency nCena = GetCenaKarty(Pole("sklad").AsInteger(), nMaterial);
    PoleRiadku("cena").SetAsCurrency(nCena);
    PoleRiadku("prir_cena").SetAsCurrency(Percento(nCena, Riadok("prir")));
  }
  return true;
}

// ---- deletion

bool TSKL_DokladyZaznam::FBeforeDelete(int nCislo) {
  // Read before the deletion, because the link to the reversed document disappears with the
  // header. A document that reverses nothing gives 0, so a failed read can be told only from
  // SYS_Error.
  nCS_Storno = static_cast<int>(GetTriedaVarI(nTrieda, nCislo, QStringLiteral("storno_doklad")));
  return !SYS_Error->Failed();
}

bool TSKL_DokladyZaznam::FBeforeDeleteInTrans(int nCislo) {
  // Reads both states again under a row lock, so another session cannot realise or post the
  // document between this check and the deletion. Here both must be exactly "Z", which is stricter
  // for stav than KontrolaStavu.
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT stavdokl, stav FROM ksz.skl_doklady_hlavicka WHERE cislo_subjektu = :n FOR UPDATE"),
      {{QStringLiteral("n"), nCislo}});
  if (r.RowCount() > 0 && r.AsString(0, 0) != QLatin1String("Z")) {
    SYS_Error->SetFail(S("Skladový stav dokladu nie je \"Zapísaný\", vymazanie nie je povolené !"));
    return false;
  }
  if (r.RowCount() > 0 && r.AsString(0, 1) != QLatin1String("Z")) {
    SYS_Error->SetFail(S("Účtovný stav dokladu nie je \"Zapísaný\", vymazanie nie je povolené !"));
    return false;
  }
  // An ordinary document has nothing to give back. For a reversal the update must run while its
  // lines still exist: a line of -4 lowers a stornovanie of 6 to 2. Quantities are summed per
  // reversed line first, because an UPDATE joined to several rows for one target applies only one
  // of them.
  if (nCS_Storno <= 0)
    return true;
  // The reversal's lines hold the reversed quantities negative: each reversed line gets them back.
  Praca().Exec(QStringLiteral("WITH r AS (SELECT storno_objekt, mnozstvo FROM ksz.skl_doklady_polozka "
                              "WHERE cislo_subjektu = :n AND storno_objekt IS NOT NULL FOR UPDATE) "
                              "UPDATE ksz.skl_doklady_polozka p SET stornovanie = p.stornovanie - v.mnozstvo "
                              "FROM (SELECT storno_objekt, sum(abs(mnozstvo)) AS mnozstvo FROM r GROUP BY storno_objekt) v "
                              "WHERE p.cislo_objektu = v.storno_objekt"),
               {{QStringLiteral("n"), nCislo}});
  return true;
}

bool TSKL_DokladyZaznam::FAfterDelete() {
  // Runs once the reversal's header is gone, so the EXISTS test finds only other reversals of the
  // same document and does not count the deleted one.
  if (nCS_Storno <= 0)
    return true;
  Praca().Exec(QStringLiteral("UPDATE ksz.skl_doklady_hlavicka h SET stavdokl = CASE WHEN EXISTS (SELECT 1 FROM "
                              "ksz.skl_doklady_hlavicka o WHERE o.storno_doklad = h.cislo_subjektu) THEN 'C' ELSE 'R' END "
                              "WHERE h.cislo_subjektu = :s"),
               {{QStringLiteral("s"), nCS_Storno}});
  return true;
}

QString TSKL_DokladyZaznam::Analytika(int nUcet) {
  // An empty answer is cached too, so an account without requirements is not read again for each
  // line.
  auto it = aAnalytika.constFind(nUcet);
  if (it == aAnalytika.constEnd())
    it = aAnalytika.insert(nUcet, GetPovinnaAnalytika(nUcet));
  return *it;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_DokladyForm, TSKL_DokladyZaznam);
