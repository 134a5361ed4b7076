/*
 * Describes the header and lines of a received invoice and drives their entry, from the defaults
 * of a new document to the checks and hooks before a save. The constructor attaches the
 * descriptions, FAfterReset fills a new header, the Vyber and Po methods bring in what follows
 * from a choice or an edited field, and the FKontrola and FBefore hooks can refuse. Line checks
 * and both saves share one cached VAT date, which DatumDPH settles on demand and PoDatumeDodania
 * clears. Sums, drawings of advances and VAT records are left to the base TUCT_FakturaZaznam.
 */
#include "invoices/received/UCT_EZavZaznam.h"

#include "accounting/documents/UCT_RozdielZalohy.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/records/SYS_RecordRoutines.h"

// A class's own columns are appended to the shared ones, so a class can add to this list but not
// take from it. Lookups are added separately, since each needs more than a plain column.
TSYS_ZaznamPopis TUCT_EZavZaznam::HlavickaZavazku(const QStringList& aVlastne) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(Zavazky().sHlavicka);
  QStringList aStlpce{QStringLiteral("spec_sym"),      QStringLiteral("parznak"),       QStringLiteral("d_dodania"),
                      QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"),   QStringLiteral("d_splatnosti"),
                      QStringLiteral("d_prikazu"),     QStringLiteral("stav"),          QStringLiteral("fakt_suma"),
                      QStringLiteral("fakt_suma_cm"),  QStringLiteral("zaloha_suma"),   QStringLiteral("zaloha_suma_cm"),
                      QStringLiteral("suma"),          QStringLiteral("suma_cm"),       QStringLiteral("neuhr_suma"),
                      QStringLiteral("neuhr_suma_cm"), QStringLiteral("datum_kurzu"),   QStringLiteral("kurz"),
                      QStringLiteral("pocet_meny"),    QStringLiteral("p_ucet"),        QStringLiteral("p_iban"),
                      QStringLiteral("opravny"),       QStringLiteral("typ"),           QStringLiteral("uhrada_dph"),
                      QStringLiteral("uhrada_dph_cm")};
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo dokl."))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Text do knihy"))
      .Stlpce(aStlpce + aVlastne);
  for (const char* s : {"partner", "konst_sym", "mena", "sposob_uhr", "p_kod_b", "skupina_faktury"})
    p.Odkaz(QString::fromLatin1(s));
  // The partner's VAT number as the partner has it now; the document keeps none.
  return p.Vyraz(QStringLiteral("p_icdph"),
                 QStringLiteral("(SELECT o.icdph FROM ksz.obchodni_partneri o WHERE o.cislo_subjektu = %1.partner)")
                     .arg(Zavazky().sHlavicka));
}

TSYS_ZaznamPopis TUCT_EZavZaznam::RiadkyZavazku(const QStringList& aVlastne) {
  return RiadkyStrany(Zavazky(), {QStringLiteral("odsek")}, aVlastne);
}

// Static, because the posting rule of class 32 is registered with it and has no record at hand;
// the constructor takes the same description, so entry and posting read the same columns.
TSYS_ZaznamPopis TUCT_EZavZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = HlavickaZavazku(
      // povodna_faktura, ucet_faktury and dic are columns of their lookups below.
      {QStringLiteral("por_cislo_faktury"), QStringLiteral("kod_kv"), QStringLiteral("por_cislo_pov_faktury"),
       QStringLiteral("datum_kv"), QStringLiteral("dodatocne_kv"), QStringLiteral("dph_po_platbe"),
       QStringLiteral("nevymahatelna_pohladavka")});
  // Changes p in place, so it has to come before p is moved into DokonciHlavicku.
  OdkazyDPHHlavicky(p, Zavazky());
  // A copy starts anew its state, sums, payments and payment order.
  return DokonciHlavicku(std::move(p), {QStringLiteral("suma_dph"), QStringLiteral("suma_dph_cm")},
                         {QStringLiteral("d_prikazu"), QStringLiteral("datum_kv")},
                         {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                          QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                          QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                          QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm"), QStringLiteral("d_prikazu")})
      .Pole(QStringLiteral("dodatocne_kv")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

TSYS_ZaznamPopis TUCT_EZavZaznam::PopisRiadkov() { return DokonciRiadky(RiadkyZavazku({QStringLiteral("kod_kv")})); }

TUCT_EZavZaznam::TUCT_EZavZaznam() : TUCT_FakturaZaznam(Zavazky()) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

namespace {
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
} // namespace

// The VAT date settled for an earlier document is dropped first; otherwise DatumDPH would return
// it for the new one.
bool TUCT_EZavZaznam::FAfterReset() {
  dDatumDPH = QDate();
  PredvolbyZavazku(QStringLiteral("F"));
  Pole("SUMA_DPH").SetAsCurrency(Currency());
  Pole("SUMA_DPH_CM").SetAsCurrency(Currency());
  // Only a positive number is a payment method; with none preset the lookup stays as the reset
  // left it.
  if (const int nSposob = GetPredvolenySposobUhrady(); nSposob > 0)
    SetOdkaz(Hlavicka, QStringLiteral("SPOSOB_UHR"), nSposob);
  PredvolbyKV(QStringLiteral("EZAV"), QStringLiteral("UCET_DOD"));
  return true;
}

void TUCT_EZavZaznam::PredvolbyZavazku(const QString& sTyp) {
  // Read once, so that the four dates and the due date derived by PredvolbySum start from the same
  // day.
  const QDate dDnes = SYS_Global->GetCurDate();
  NastavHlavnuMenu();
  for (const char* s : {"DATUM_KURZU", "D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE"})
    Pole(s).SetAsDate(dDnes);
  // The supplier's payment term does not count: the due date is two weeks on.
  PredvolbySum(dDnes, sTyp);
}

// An unknown partner changes nothing. The control-statement code is touched only when the document
// has that column and the year proposes a code other than "XX"; a partner without a VAT number
// then gets "XX". The account warning needs an IBAN, a date of the last check and a validity mark
// other than "A", so an account that was not checked yet raises none.
void TUCT_EZavZaznam::VyberPartnera(int nPartner) {
  try {
    // Columns are read by position below: 0 bank, 1 account, 2 constant symbol, 3 IBAN, 4 VAT
    // number, 5 validity mark of the account, 6 whether the account was checked. A new column
    // belongs at the end, or the indexes shift.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(kod_banky, 0), ucet, coalesce(ks, 0), iban, icdph, ucet_platny, "
                       "ucet_datum_kontroly IS NOT NULL FROM ksz.obchodni_partneri WHERE cislo_subjektu = :p"),
        {{QStringLiteral("p"), nPartner}});
    if (r.RowCount() == 0)
      return;
    SetOdkaz(Hlavicka, QStringLiteral("PARTNER"), nPartner);
    const QString sIBAN = r.AsString(0, 3).trimmed(), sIcDph = r.AsString(0, 4).trimmed();
    Pole("P_UCET").SetAsString(r.AsString(0, 1).trimmed());
    // Written even when the partner has no bank (0), so the bank of a partner chosen before does
    // not stay beside the new account.
    SetOdkaz(Hlavicka, QStringLiteral("P_KOD_B"), int(r.AsInteger(0, 0)));
    Pole("P_IBAN").SetAsString(sIBAN);
    // Fills the shown value at once; the header's description otherwise computes this column from
    // the partner.
    Pole("P_ICDPH").SetAsString(sIcDph);
    // Unlike the bank, a missing constant symbol (0) keeps the one already on the document.
    if (const int nKS = int(r.AsInteger(0, 2)); nKS > 0)
      SetOdkaz(Hlavicka, QStringLiteral("KONST_SYM"), nKS);
    // An advance invoice has no control-statement code.
    if (Hlavicka.FindField(QStringLiteral("KOD_KV")))
      if (const QString sKod = GetKodKV(DruhKV()); sKod != QLatin1String("XX"))
        Pole("KOD_KV").SetAsString(sIcDph.isEmpty() ? QStringLiteral("XX") : sKod);
    // The register of VAT payers' accounts found the account invalid: the user is told, nothing stops.
    if (!sIBAN.isEmpty() && r.AsBoolean(0, 6) && r.AsString(0, 5).trimmed() != QLatin1String("A"))
      SYS_Error->SetWarning(QStringLiteral("Bankový účet č. \"") + sIBAN + QStringLiteral("\" pre partnera s IČ DPH \"") +
                            sIcDph + QStringLiteral("\" nie je platný podľa evidencie FRSR !"));
  } catch (...) {
    // A partner that cannot be read leaves the fields as they were.
  }
}

// Settles the date once and keeps it, so the user is not asked again on each line and save. A
// result that is still invalid does not count as settled, and the next call tries again.
QDate TUCT_EZavZaznam::DatumDPH() {
  if (!dDatumDPH.isValid()) {
    // By the year's parameters, read as a line's entry reads them: the first line
    // typed asks them with all the others in one trip.
    const TSYS_ParametreSedenia::TPouzitie parametre;
    const QDate dDodania = Pole("D_DODANIA").AsDate();
    // The control statement's date, when there is one, may fall into another period.
    if (DatumDPHPodlaKV() && !Pole("DATUM_KV").IsNull())
      dDatumDPH = UpresniDatumDPH(dDodania, Pole("DATUM_KV").AsDate());
    // Reached without a control-statement date, for a class that ignores that date, and also when
    // the first attempt gave no valid date; the receipt and delivery dates then decide.
    if (!dDatumDPH.isValid())
      dDatumDPH = UpresniDatumDPHFD(Pole("D_EVIDENCIE").AsDate(), dDodania);
  }
  return dDatumDPH;
}

// The first failing check ends the method, and Odmietni gets its message with the name of the
// field concerned. The order therefore decides which of several mistakes the user sees first.
bool TUCT_EZavZaznam::FKontrola() {
  if (Pole("PARTNER").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Obchodní partner je povinný údaj ! !"), QStringLiteral("partner_refer"));
  if (Pole("PARZNAK").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  if (Pole("D_DODANIA").IsNull())
    return Odmietni(QStringLiteral("Dátum dodania je povinný údaj !"), QStringLiteral("d_dodania"));
  if (Pole("D_VYHOTOVENIA").IsNull())
    return Odmietni(QStringLiteral("Dátum vyhotovenia je povinný údaj !"), QStringLiteral("d_vyhotovenia"));
  // Comes after the null check, so a real date is compared. Payables that override
  // KontrolaRokaVyhotovenia can accept an issue date of another year.
  if (KontrolaRokaVyhotovenia() && !DatumVRoku(Pole("D_VYHOTOVENIA").AsDate()))
    return Odmietni(QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"), QStringLiteral("d_vyhotovenia"));
  if (Pole("D_EVIDENCIE").IsNull())
    return Odmietni(QStringLiteral("Dátum evidencie je povinný údaj !"), QStringLiteral("d_evidencie"));
  if (Pole("D_SPLATNOSTI").IsNull())
    return Odmietni(QStringLiteral("Dátum splatnosti je povinný údaj !"), QStringLiteral("d_splatnosti"));
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), QStringLiteral("nazov"));
  // A document with a real control-statement code needs a date there: code "B2", delivery on 5 May
  // and an empty date give 5 May. With no code or "XX" the date stays empty, and outside editing
  // nothing is written.
  const QString sKodKV = Pole("KOD_KV").AsString().trimmed();
  if (Hlavicka.Editing() && !sKodKV.isEmpty() && sKodKV != QLatin1String("XX") && Pole("DATUM_KV").IsNull())
    Pole("DATUM_KV").SetAsDate(Pole("D_DODANIA").AsDate());
  return KontrolaIBANBanky();
}

bool TUCT_EZavZaznam::KontrolaIBANBanky() {
  // IBANs are kept in capitals, without the blanks of the entry mask.
  const QString sIBAN = Pole("P_IBAN").AsString().remove(QLatin1Char(' ')).toUpper();
  // Written back only when the text differs, so "sk12 34" becomes "SK1234" while an IBAN already
  // in this form is left untouched. Outside editing the cleaned text is still the one checked.
  if (sIBAN != Pole("P_IBAN").AsString() && Hlavicka.Editing())
    Pole("P_IBAN").SetAsString(sIBAN);
  if (!KontrolaIBAN(sIBAN)) {
    // The record also works without a form, and then there is no field to point at.
    if (pPohlad)
      pPohlad->FOdmietnutePole(QStringLiteral("p_iban"));
    return false;
  }
  // An empty IBAN needs no bank, and a bank without an IBAN is accepted; only an IBAN without a
  // bank is refused.
  if (!sIBAN.isEmpty() && Pole("P_KOD_B").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Kód banky je povinný údaj !"), QStringLiteral("p_kod_b_refer"));
  return true;
}

// The state is recalculated first, so a failure there ends the save before DatumDPH can ask the
// user anything.
bool TUCT_EZavZaznam::FBeforeUpdate() {
  if (!PrepocetStavuUlozenia())
    return false;
  return UlozStavHlavicky(DatumDPH());
}

// ---- dependent fields of the header

void TUCT_EZavZaznam::PoDatumeDodania() {
  if (!Hlavicka.Editing())
    return;
  // Replaces a control-statement date typed before, as it follows the delivery date.
  Pole("DATUM_KV").SetAsDate(Pole("D_DODANIA").AsDate());
  // The cached date was settled from the old delivery date; the next call of DatumDPH decides
  // again.
  dDatumDPH = QDate();
}

void TUCT_EZavZaznam::PoDatumeVyhotovenia() {
  if (!Hlavicka.Editing())
    return;
  const QDate d = Pole("D_VYHOTOVENIA").AsDate();
  // An empty or unreadable issue date must not spread to the other two dates.
  if (!d.isValid() || !PrepocitatDatumy())
    return;
  // An issue date of 20 January gives receipt on 20 January and a due date of 3 February,
  // replacing what stood there.
  Pole("D_EVIDENCIE").SetAsDate(d);
  Pole("D_SPLATNOSTI").SetAsDate(d.addDays(14));
}

void TUCT_EZavZaznam::PoVariabilnomSymbole() {
  PoSymboleFaktury();
}

void TUCT_EZavZaznam::PoPoradovomCisle() {
  // A variable symbol already entered stays, because payments are paired by it; only an empty one
  // is derived from the supplier's invoice number.
  if (!Hlavicka.Editing() || !Pole("PARZNAK").AsString().trimmed().isEmpty())
    return;
  Pole("PARZNAK").SetAsString(GetCislice(Pole("POR_CISLO_FAKTURY").AsString(), 10));
}

void TUCT_EZavZaznam::VyberPovodnuFakturu(int nFaktura) {
  if (nFaktura <= 0)
    return;
  SetOdkaz(Hlavicka, QStringLiteral("POVODNA_FAKTURA"), nFaktura);
  // The number is read through the class of the chosen document, looked up first, so that document
  // need not be of class 32.
  Pole("POR_CISLO_POV_FAKTURY").SetAsString(GetTriedaVarS(GetTriedaSubjektu(nFaktura), nFaktura,
                                                          QStringLiteral("por_cislo_faktury")));
}

// ---- lines

void TUCT_EZavZaznam::VyberSadzbu(int nSadzba) {
  SetOdkaz(Polozka, QStringLiteral("SADZBA"), nSadzba);
  if (PoleRiadku("ODSEK").AsString().trimmed().isEmpty())
    PoleRiadku("ODSEK").SetAsString(QStringLiteral("1"));
  // The result is not needed here. The call settles the VAT date when the code is picked, so a
  // possible question comes now and not first at the save.
  DatumDPH();
}

// A piece of a WHERE clause to be appended to a query over subjekty, hence the leading AND. The
// code must belong to the input side and have a rate row valid on :sadzba_datum, which
// ParametreKodovDPH binds; rtrim lets '012' match a refer padded with blanks.
QString TUCT_EZavZaznam::FilterKodovDPH() {
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                        "subjekty.cislo_subjektu AND k.strana = 'VST') AND rtrim(subjekty.refer) <> '012' AND EXISTS "
                        "(SELECT 1 FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = subjekty.cislo_subjektu AND ") +
         PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral(":sadzba_datum")) + QStringLiteral(")");
}

// Starts from the delivery date and not from DatumDPH, so opening the pick neither settles the VAT
// date nor asks about it.
TSYS_Params TUCT_EZavZaznam::ParametreKodovDPH() const {
  return {{QStringLiteral("sadzba_datum"),
           GetDatumDodania(Hlavicka.FieldByName(QStringLiteral("D_DODANIA")).AsDate(), PovodnaFaktura())}};
}

int TUCT_EZavZaznam::PovodnaFaktura() const {
  // FindField, since classes that share this record need not have the column; they then count as
  // correcting nothing.
  const TSYS_Field* p = Hlavicka.FindField(QStringLiteral("POVODNA_FAKTURA"));
  return p ? p->AsInteger() : 0;
}

bool TUCT_EZavZaznam::FKontrolaPolozka() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  // Decides three things below: whether the deduction code is checked, whether a "B2" line is
  // suspicious and whether the VAT period matters.
  const bool bDPH = PoleRiadku("SADZBA").AsInteger() > 0;
  if (bDPH && !JePlatnyKod20(PoleRiadku("ODSEK").AsString().trimmed()))
    return OdmietniPolozku(QStringLiteral("Neplatný kód podľa §20 !"), QStringLiteral("odsek"));
  // The amount tested is the one in the document's own currency: suma_r_cm on a foreign-currency
  // invoice, suma_r otherwise. Currency() is zero, so negative amounts pass.
  if (PoleRiadku(Cudzia() ? "SUMA_R_CM" : "SUMA_R").AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"),
                           Cudzia() ? QStringLiteral("suma_r_cm") : QStringLiteral("suma_r"));
  // Warns without refusing; the line can still be saved.
  if (bVizualny && VarovanieB2() && !bDPH && PoleRiadku("KOD_KV").AsString().trimmed() == QLatin1String("B2"))
    SYS_Error->SetWarning(QStringLiteral("Položka faktúry neobsahuje kód DPH, ale má nastavený kód \"B2\" pre KV DPH !"));
  // Settled for every line that passed the checks above, even one without VAT. The period itself
  // is questioned only on a shown form, for a line with a VAT code that draws no advance.
  const QDate dDPH = DatumDPH();
  // The question has shown its own warning; the user goes back to the account.
  if (bVizualny && bDPH && PoleRiadku("ZALOHA").AsInteger() <= 0 && !KontrolaObdobiaDPH(dDPH, QStringLiteral("VST"))) {
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("ucet_refer"));
    return false;
  }
  return true;
}

// The texts are those of FKontrola, so the user reads the same refusal when starting a line as
// when saving the header.
bool TUCT_EZavZaznam::FBeforeResetPolozka() {
  return KontrolaPredRiadkom(QStringLiteral("Dátum vyhotovenia je povinný údaj !"),
                             QStringLiteral("Dátum vyhotovenia je mimo účtovného roka !"));
}

bool TUCT_EZavZaznam::FBeforeUpdatePolozka() {
  // The VAT date is passed on twice: as it is for the VAT record, and through GetDatumDodania for
  // the date the rates are looked up by.
  const QDate dDPH = DatumDPH();
  // A corrective invoice takes the VAT rates of the invoice it corrects.
  return UlozRiadokFaktury(PoleRiadku("ODSEK").AsString().trimmed(), dDPH,
                           GetDatumDodania(dDPH, PovodnaFaktura()));
}

bool TUCT_EZavZaznam::FAfterDeletePolozka() {
  return PoVymazaniRiadku();
}

void TUCT_EZavZaznam::VyberZalohu(int nZaloha) {
  // Has to run first: it brings the advance's VAT code, which the choice of the deduction code
  // below depends on.
  TUCT_FakturaZaznam::VyberZalohu(nZaloha);
  if (PoleRiadku("ZALOHA").AsInteger() != nZaloha)
    return; // the advance could not be read
  // A deduction code makes sense only beside a VAT code. An advance with VAT starts with full
  // deduction, and one without VAT loses a code left from an earlier choice.
  if (PoleRiadku("SADZBA").AsInteger() > 0)
    PoleRiadku("ODSEK").SetAsString(QStringLiteral("1"));
  else
    PoleRiadku("ODSEK").Clear();
}

void TUCT_EZavZaznam::ZrusZalohu() {
  TUCT_FakturaZaznam::ZrusZalohu();
  // The deduction code is set in this class, so it is cleared here after the base has cleared the
  // rest.
  PoleRiadku("ODSEK").Clear();
}

void TUCT_EZavZaznam::VyberMenu(int nMena) {
  // The currency is set before its rate, so the rate is worked out on a header already in the new
  // currency.
  SetOdkaz(Hlavicka, QStringLiteral("MENA"), nMena);
  NastavKurzMeny(nMena);
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EZavForm, TUCT_EZavZaznam);
