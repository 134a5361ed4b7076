/*
 * Carries an issued invoice from its first defaults to its stored state, and is the base of the
 * other receivable. A new document takes its defaults in FAfterReset, the choices and date
 * handlers fill the dependent fields, and FKontrola refuses an incomplete header. A save then
 * recounts the sums, fits the rounding line to them, settles the header's state and writes the
 * payment text last; the order matters, because the rounding starts from the recounted SUMA_CM and
 * the text is made from the finished header. The VAT date is cached in dDatumDPH and must be
 * forgotten when its dates change.
 */
#include "invoices/issued/UCT_EpohZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/UCT_RozdielZalohy.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "invoices/issued/UCT_QRKodFaktury.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"

namespace {

// The save finds its rounding line again by this text. If the text changed, lines already stored
// under the old one would count as ordinary amounts and a second line could be added beside them.
const QString sZaokruhlenie = QStringLiteral("Zaokrúhlenie");

// Goes through the global form at each call, so SYS_ConnectionForm has to exist before the first
// statement runs.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

TSYS_ZaznamPopis TUCT_EpohZaznam::HlavickaFaktury(const QStringList& aVlastne, const QStringList& aPo) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(Pohladavky().sHlavicka);
  QStringList aStlpce{QStringLiteral("spec_sym"), QStringLiteral("parznak"), QStringLiteral("d_dodania"),
                      QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"), QStringLiteral("d_splatnosti"),
                      QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie"), QStringLiteral("stav"),
                      QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"),
                      QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"), QStringLiteral("suma_cm"),
                      QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"), QStringLiteral("datum_kurzu"),
                      QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("text_pred_memo"),
                      QStringLiteral("text_za_memo"), QStringLiteral("p_ico"), QStringLiteral("p_dic"),
                      QStringLiteral("p_nazov"), QStringLiteral("p_nazov2"), QStringLiteral("p_adresa"),
                      QStringLiteral("p_obec"), QStringLiteral("p_psc"), QStringLiteral("penal"), QStringLiteral("dopln"),
                      QStringLiteral("opravny"), QStringLiteral("typ"), QStringLiteral("uhrada_dph"),
                      QStringLiteral("uhrada_dph_cm"), QStringLiteral("p_icdph")};
  // The class's own columns are spliced in around externe_id and qr_kod; keep the two groups apart
  // when adding one.
  aStlpce << aVlastne << QStringLiteral("externe_id") << QStringLiteral("qr_kod") << aPo;
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo dokladu"))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Text do knihy"))
      .Stlpce(aStlpce);
  for (const char* s : {"ucet_banky", "ucet_banky2", "ucet_banky3", "partner", "konst_sym", "mena", "sposob_uhr",
                        "text_pred", "text_za", "skupina_faktury"})
    p.Odkaz(QString::fromLatin1(s));
  return p;
}


TSYS_ZaznamPopis TUCT_EpohZaznam::RiadkyFaktury(const QStringList& aVlastne) {
  return RiadkyStrany(Pohladavky(), {}, aVlastne);
}


TSYS_ZaznamPopis TUCT_EpohZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = HlavickaFaktury(
      {QStringLiteral("por_cislo_faktury"), QStringLiteral("kod_kv"), QStringLiteral("por_cislo_pov_faktury"),
       QStringLiteral("datum_kv"), QStringLiteral("dodatocne_kv"), QStringLiteral("dph_po_platbe")},
      {QStringLiteral("nevymahatelna_pohladavka")});
  // Changes p in place, so it has to run before p is moved into DokonciHlavicku.
  OdkazyDPHHlavicky(p, Pohladavky());
  // A copy starts anew its state, sums, payments and what was sent or charged.
  return DokonciHlavicku(std::move(p), {QStringLiteral("suma_dph"), QStringLiteral("suma_dph_cm")},
                         {QStringLiteral("d_upomienky"), QStringLiteral("d_penalizacie"), QStringLiteral("datum_kv")},
                         {QStringLiteral("stav"), QStringLiteral("fakt_suma"), QStringLiteral("fakt_suma_cm"),
                          QStringLiteral("zaloha_suma"), QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),
                          QStringLiteral("suma_cm"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"),
                          QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm"), QStringLiteral("d_upomienky"),
                          QStringLiteral("d_penalizacie"), QStringLiteral("qr_kod"), QStringLiteral("externe_id")})
      .Pole(QStringLiteral("dodatocne_kv")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV));
}

TSYS_ZaznamPopis TUCT_EpohZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = RiadkyFaktury({QStringLiteral("kod_kv")});
  // These two lookups are added here and not in RiadkyFaktury, which the other receivable's lines
  // are built from as well.
  p.Odkaz(QStringLiteral("kod_clo")).Odkaz(QStringLiteral("kod_druh"));
  return DokonciRiadky(std::move(p));
}

// A derived class sets the class number and both descriptions again in its own constructor, which
// runs after this one.
TUCT_EpohZaznam::TUCT_EpohZaznam() : TUCT_FakturaZaznam(Pohladavky()) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}


// PredvolbyDokladu has to come first: it sets the main currency, and PredvolbyUhrady picks the
// bank account by the MENA it finds.
bool TUCT_EpohZaznam::FAfterReset() {
  PredvolbyDokladu(QStringLiteral("F"));
  PredvolbyUhrady();
  Pole("SUMA_DPH").SetAsCurrency(Currency());
  Pole("SUMA_DPH_CM").SetAsCurrency(Currency());
  PredvolbyKV(DruhKodKV(), QStringLiteral("UCET_ODB"));
  return true;
}

void TUCT_EpohZaznam::PredvolbyDokladu(const QString& sTypDokladu) {
  // A date settled for the previous document must not carry over to the new one.
  dDatumDPH = QDate();
  const QDate dDnes = SYS_Global->GetCurDate();
  NastavHlavnuMenu();
  Pole("DATUM_KURZU").SetAsDate(dDnes);
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE"})
    Pole(s).SetAsDate(dDnes);
  PredvolbySum(dDnes, sTypDokladu);
}

// The bank account, the payment method and the texts are set only when a default with a positive
// number is found; otherwise the field keeps its state after the reset.
void TUCT_EpohZaznam::PredvolbyUhrady() {
  SetOdkaz(Hlavicka, QStringLiteral("KONST_SYM"), GetCisloSubjektu(QStringLiteral("0308"), 6));
  if (const int nUcet = GetPredvolenyUcet(Pole("MENA").AsInteger()); nUcet > 0)
    SetOdkaz(Hlavicka, QStringLiteral("UCET_BANKY"), nUcet);
  if (const int nSposob = GetPredvolenySposobUhrady(); nSposob > 0)
    SetOdkaz(Hlavicka, QStringLiteral("SPOSOB_UHR"), nSposob);
  // The first pass takes the text before the lines, the second the one after them. VyberText is
  // used because it also copies the wording into the memo field.
  for (bool bZa : {false, true})
    if (const int nText = GetPredvolenyText(bZa); nText > 0)
      VyberText(bZa, nText);
}


bool TUCT_EpohZaznam::FKontrola() {
  if (!KontrolaHlavicky(BezPartnera()))
    return false;
  const QString sKodKV = Pole("KOD_KV").AsString().trimmed();
  // Only a missing date is filled in, so one entered by hand stays. An empty code and XX get no
  // date, and nothing is written while the header is not being edited.
  if (Hlavicka.Editing() && !sKodKV.isEmpty() && sKodKV != QLatin1String("XX") && Pole("DATUM_KV").IsNull())
    Pole("DATUM_KV").SetAsDate(Pole("D_DODANIA").AsDate());
  return true;
}

// The first failed check ends the test, so the user gets one message at a time, together with the
// field it concerns.
bool TUCT_EpohZaznam::KontrolaHlavicky(const QString& sBezPartnera) {
  if (Pole("PARTNER").AsInteger() <= 0)
    return Odmietni(sBezPartnera, QStringLiteral("partner_refer"));
  if (Pole("PARZNAK").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  if (Pole("D_DODANIA").IsNull())
    return Odmietni(QStringLiteral("Dátum dodania je povinný údaj !"), QStringLiteral("d_dodania"));
  // The column names do not match their captions: d_vyhotovenia holds the event date and
  // d_evidencie, checked below, the issue date. It is the event date that must fall into the
  // accounting year.
  if (Pole("D_VYHOTOVENIA").IsNull())
    return Odmietni(QStringLiteral("Dátum prípadu je povinný údaj !"), QStringLiteral("d_vyhotovenia"));
  if (!DatumVRoku(Pole("D_VYHOTOVENIA").AsDate()))
    return Odmietni(QStringLiteral("Dátum prípadu je mimo účtovného roka !"), QStringLiteral("d_vyhotovenia"));
  if (Pole("D_EVIDENCIE").IsNull())
    return Odmietni(QStringLiteral("Dátum vyhotovenia je povinný údaj !"), QStringLiteral("d_evidencie"));
  if (Pole("D_SPLATNOSTI").IsNull())
    return Odmietni(QStringLiteral("Dátum splatnosti je povinný údaj !"), QStringLiteral("d_splatnosti"));
  if (Pole("NAZOV").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Text do knihy je povinný údaj !"), QStringLiteral("nazov"));
  return true;
}

// Worked out on the first call and then kept, so the line checks, the line's VAT record and the
// header's save all use one answer until the date is cleared.
QDate TUCT_EpohZaznam::DatumDPH() {
  if (!dDatumDPH.isValid()) {
    // The control statement's date, when there is one, may fall into another period.
    if (!Pole("DATUM_KV").IsNull())
      dDatumDPH = UpresniDatumDPH(Pole("D_DODANIA").AsDate(), Pole("DATUM_KV").AsDate());
    // Reached without a valid date when DATUM_KV is empty or UpresniDatumDPH settled nothing; the
    // delivery date then decides.
    if (!dDatumDPH.isValid())
      dDatumDPH = Pole("D_DODANIA").AsDate();
  }
  return dDatumDPH;
}

// The rounding reads SUMA_CM, so the recount must precede it. A step that fails ends the save at
// once, and the later ones do not run.
bool TUCT_EpohZaznam::FBeforeUpdate() {
  if (!PrepocetStavuUlozenia() ||
      !ZaokruhliFakturu(nCislo_subjektu, Pole("KURZ").AsCurrency(), Pole("POCET_MENY").AsCurrency()))
    return false;
  if (!UlozStavHlavicky(DatumDPH()))
    return false;
  UlozQRKod();
  return true;
}

// An empty result clears the field instead of storing an empty text.
void TUCT_EpohZaznam::UlozQRKod() {
  try {
    const QString s = QRKodFaktury(Hlavicka);
    if (s.isEmpty())
      Pole("QR_KOD").Clear();
    else
      Pole("QR_KOD").SetAsString(s);
  } catch (...) {
    // The old text may state another sum or account, so it is cleared and not kept. The save goes
    // on, since the method returns nothing its callers could fail on.
    Pole("QR_KOD").Clear();
    SYS_Error->SetWarning(QStringLiteral("Chyba pri generovaní QR kódu: \r\r") + ExceptionText(std::current_exception()));
  }
}


bool TUCT_EpohZaznam::ZaokruhliFakturu(int nDoklad, const Currency& nKurz, const Currency& nPocetMeny) {
  try {
    // Stays 0 for a class that does not post its rounding. Where it is posted, a missing template
    // throws before the setting is read, and the handler at the end turns that into a refused
    // save.
    const int nKontacia = ZaokruhlenieUctovane() ? GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("KONT_ZAOKR")) : 0;
    if (ZaokruhlenieUctovane() && nKontacia <= 0)
      throw EKolmar(QStringLiteral("Nie je nastavená kontácia pre zaokrúhlovanie faktúr !"));
    const QString sNastavenie = SYS_Global->GetLokalVar(SYS_Global->srZaokruhlenie);
    bool bZmena = false; // the rounding line was written: the totals are counted again
    // Only a setting that begins with 1 rounds. With another one this block is skipped, and a
    // rounding line already stored stays as it is.
    if (sNastavenie.left(1) == QLatin1String("1")) {
      // The rounding line is read and written by statements of its own inside the header's
      // save: a line save would run the line hooks and count the totals again.
      // The line numbers of the document are the save's: its lock is held already.
      Work().AdvisoryLock(TLockKind::Riadky, nDoklad);
      // If several lines carry the text, the one with the lowest cislo_objektu is used. No row
      // leaves nRiadok at 0, which below means that there is no rounding line yet.
      const TSYS_Result r = Work().Exec(
          QStringLiteral("SELECT cislo_objektu, coalesce(suma_r_cm, 0) FROM ksz.pohladavky_polozka "
                         "WHERE cislo_subjektu = :doklad AND text_r = :text ORDER BY cislo_objektu LIMIT 1"),
          {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("text"), sZaokruhlenie}});
      const int nRiadok = r.RowCount() > 0 ? int(r.AsInteger(0, 0)) : 0;
      const Currency nStare = r.RowCount() > 0 ? r.AsCurrency(0, 1) : Currency();
      // The old rounding is taken out first, or it would be rounded again with the rest. With
      // SUMA_CM 10.05 and a stored line of 0.02, nBez is 10.03; if that rounds to 10.05, the
      // difference is 0.02 again.
      const Currency nBez = Pole("SUMA_CM").AsCurrency() - nStare;
      const Currency nZaokruhlene = RoundFaktura(nBez, sNastavenie);
      if (nZaokruhlene == nBez) {
        // The sum needs no rounding, so a line left from an earlier save is removed; without one
        // nothing changes and no recount follows.
        if (nRiadok > 0) {
          Work().Exec(QStringLiteral("DELETE FROM ksz.pohladavky_polozka WHERE cislo_objektu = :riadok"),
                      {{QStringLiteral("riadok"), nRiadok}});
          bRefreshPolozka = bZmena = true;
        }
      } else {
        const Currency nRozdiel = nZaokruhlene - nBez;
        // The difference arises in the document's currency and is converted at the rate the caller
        // passed in, so both amounts of the line belong together.
        const Currency nRozdielTM = PrepocetNaHlavnuMenu(nRozdiel, nKurz, nPocetMeny);
        const TSYS_Params params{{QStringLiteral("doklad"), nDoklad},
                                 {QStringLiteral("riadok"), nRiadok},
                                 {QStringLiteral("text"), sZaokruhlenie},
                                 {QStringLiteral("suma_cm"), CurrVar(nRozdiel)},
                                 {QStringLiteral("suma"), CurrVar(nRozdielTM)},
                                 {QStringLiteral("kontacia"), nKontacia}};
        // An aggregate without GROUP BY returns one row even when no line matches, so the INSERT
        // also works on a document without lines: the new line gets number 1 there, and 6 where
        // the highest is 5. A template of 0 is stored as null.
        if (nRiadok > 0)
          Work().Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET suma_r_cm = :suma_cm, suma_r = :suma, "
                                     "kontacia = nullif(:kontacia, 0) WHERE cislo_objektu = :riadok"),
                      params);
        else
          Work().Exec(QStringLiteral("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, suma_r_cm, "
                                     "suma_r, kontacia) SELECT :doklad, coalesce(max(riadok), 0) + 1, :text, :suma_cm, "
                                     ":suma, nullif(:kontacia, 0) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :doklad"),
                      params);
        bRefreshPolozka = bZmena = true;
      }
    }
    // The sums counted before the rounding are out of date once the line was written or deleted,
    // so they are counted again. Without a change they still hold.
    return !bZmena || PrepocetStavu();
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri zaokrúhlovaní faktúry, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

bool TUCT_EpohZaznam::FBeforeResetPolozka() {
  return KontrolaPredRiadkom(QStringLiteral("Dátum prípadu je povinný údaj !"),
                             QStringLiteral("Dátum prípadu je mimo účtovného roka !"));
}

// Only the missing text and the refused VAT period stop the line; the control-statement message is
// a warning and lets it through.
bool TUCT_EpohZaznam::FKontrolaPolozka() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj !"), QStringLiteral("text_r"));
  const QString sKodKV = PoleRiadku("KOD_KV").AsString().trimmed();
  const bool bDPH = PoleRiadku("SADZBA").AsInteger() > 0;
  if (bVizualny && UpozornenieKoduKV() && !bDPH && (sKodKV == QLatin1String("A1") || sKodKV == QLatin1String("D2")))
    SYS_Error->SetWarning(QStringLiteral("Položka faktúry neobsahuje kód DPH, ale má nastavený kód \"") + sKodKV +
                          QStringLiteral("\" pre KV DPH !"));
  const QDate dDPH = DatumDPH();
  // The question has shown its own warning; the user goes back to the account.
  if (bVizualny && bDPH && PoleRiadku("ZALOHA").AsInteger() <= 0 && !KontrolaObdobiaDPH(dDPH, QStringLiteral("VYS"))) {
    // A record may have no view attached, hence the test; the line is refused either way.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("ucet_refer"));
    return false;
  }
  return true;
}

// The line gets two dates, one for the period of its VAT record and one for its rates. They are
// the same when the header has no POVODNA_FAKTURA field.
bool TUCT_EpohZaznam::FBeforeUpdatePolozka() {
  const QDate dDPH = DatumDPH();
  // A corrective invoice takes the VAT rates of the invoice it corrects.
  return UlozRiadokFaktury(QString(), dDPH, DatumSadzieb(dDPH));
}

QDate TUCT_EpohZaznam::DatumSadzieb(const QDate& dDPH) {
  return Hlavicka.FindField(QStringLiteral("POVODNA_FAKTURA")) ? GetDatumDodania(dDPH, Pole("POVODNA_FAKTURA").AsInteger())
                                                                : dDPH;
}

// The deletion changes the sum to pay, so the payment text is made anew once the sums are right;
// if they could not be counted, the old text stays.
bool TUCT_EpohZaznam::FAfterDeletePolozka() {
  if (!PoVymazaniRiadku())
    return false;
  UlozQRKod();
  return true;
}


// ---- dependent fields

int TUCT_EpohZaznam::DniSplatnosti() {
  // Two cases must be told apart: no partner chosen gives 14 days, while a partner whose term is
  // null gives 0, so the invoice is due on the day it is counted from.
  const int nPartner = Pole("PARTNER").AsInteger();
  if (nPartner <= 0)
    return 14;
  const QVariant v = Work().Value(QStringLiteral("SELECT dni_splatnosti FROM ksz.obchodni_partneri WHERE cislo_subjektu = :p"),
                                  {{QStringLiteral("p"), nPartner}});
  return v.isNull() ? 0 : v.toInt();
}


void TUCT_EpohZaznam::VyberPartnera(int nPartner) {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT p.nazov2, p.adresa, p.obec, p.psc, p.ico, p.dic, p.icdph, "
                       "coalesce(nullif(rtrim(p.dlhy_nazov), ''), s.nazov), p.penurok, p.ks, p.dni_splatnosti "
                       "FROM ksz.obchodni_partneri p JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
                       "WHERE p.cislo_subjektu = :p"),
        {{QStringLiteral("p"), nPartner}});
    // Leaves before the first field is set, so an unknown number does not replace the current
    // partner.
    if (r.RowCount() == 0)
      return;
    SetOdkaz(Hlavicka, QStringLiteral("PARTNER"), nPartner);
    const char* aPolia[] = {"P_NAZOV2", "P_ADRESA", "P_OBEC", "P_PSC", "P_ICO", "P_DIC", "P_ICDPH"};
    // The names stand in the order of the first seven selected columns, so i serves both; a column
    // added to one list must be added to the other at the same place. Starting at 6 copies P_ICDPH
    // alone.
    for (int i = UdajePartnera() ? 0 : 6; i < 7; ++i) {
      TSYS_Field& f = Pole(aPolia[i]);
      f.SetAsString(r.AsString(0, i).left(f.Size() > 0 ? f.Size() : 255));
    }
    if (UdajePartnera()) {
      Pole("P_NAZOV").SetAsString(r.AsString(0, 7));
      if (const int nKS = int(r.AsInteger(0, 9)); nKS > 0)
        SetOdkaz(Hlavicka, QStringLiteral("KONST_SYM"), nKS);
    }
    if (PenalOdPartnera())
      Pole("PENAL").SetAsCurrency(r.AsCurrency(0, 8));
    // Counted from the issue date: a term of 14 days from the 1st gives the 15th. Unlike the date
    // handlers, this does not ask PrepocitatDatumy first.
    if (!Pole("D_EVIDENCIE").IsNull())
      Pole("D_SPLATNOSTI").SetAsDate(Pole("D_EVIDENCIE").AsDate().addDays(r.AsInteger(0, 10)));
    // A header without KOD_KV is treated as code XX, which leaves the field alone.
    const QString sKod = Hlavicka.FindField(QStringLiteral("KOD_KV")) ? GetKodKV(DruhKodKV()) : QStringLiteral("XX");
    if (sKod != QLatin1String("XX")) {
      // Columns 4 to 6 are the company, tax and VAT numbers. All three must be blank to put the
      // document into D2; a single one filled in keeps the year's code.
      const bool bBezCisel = r.AsString(0, 4).trimmed().isEmpty() && r.AsString(0, 5).trimmed().isEmpty() &&
                             r.AsString(0, 6).trimmed().isEmpty();
      Pole("KOD_KV").SetAsString(bBezCisel ? QStringLiteral("D2") : sKod);
    }
  } catch (...) {
    // A partner that cannot be read leaves the fields as they were.
  }
}

void TUCT_EpohZaznam::VyberMenu(int nMena) {
  SetOdkaz(Hlavicka, QStringLiteral("MENA"), nMena);
  // The other receivable shares this method but describes no bank account. The account found is
  // passed on even when it is not positive, unlike in PredvolbyUhrady.
  if (Hlavicka.FindField(QStringLiteral("UCET_BANKY")))
    SetOdkaz(Hlavicka, QStringLiteral("UCET_BANKY"), GetPredvolenyUcet(nMena));
  NastavKurzMeny(nMena);
}

void TUCT_EpohZaznam::VyberText(bool bZa, int nText) {
  SetOdkaz(Hlavicka, bZa ? QStringLiteral("TEXT_ZA") : QStringLiteral("TEXT_PRED"), nText);
  try {
    const QVariant v = Work().Value(QStringLiteral("SELECT riadky FROM ksz.text_faktur WHERE cislo_subjektu = :t"),
                                    {{QStringLiteral("t"), nText}});
    TSYS_Field& memo = Pole(bZa ? "TEXT_ZA_MEMO" : "TEXT_PRED_MEMO");
    // The wording is copied into the document, cut to the field's size or to 600 characters when
    // the field gives none. A null text empties the memo.
    memo.SetAsString(v.toString().left(memo.Size() > 0 ? memo.Size() : 600));
  } catch (...) {
    // The text stays as it was.
  }
}

void TUCT_EpohZaznam::VyberPovodnuFakturu(int nFaktura) {
  if (nFaktura <= 0)
    return;
  // The class of the corrected document is looked up first, because its number is read through
  // that class.
  Pole("POR_CISLO_POV_FAKTURY").SetAsString(GetTriedaVarS(GetTriedaSubjektu(nFaktura), nFaktura,
                                                          QStringLiteral("por_cislo_faktury")));
}



void TUCT_EpohZaznam::PoDatumePripadu() {
  if (!Hlavicka.Editing())
    return;
  const QDate dPripad = Pole("D_VYHOTOVENIA").AsDate();
  // The issue date follows the event date, and the due date is counted from the same day, so the
  // two stay in step.
  if (dPripad.isValid() && PrepocitatDatumy()) {
    Pole("D_EVIDENCIE").SetAsDate(dPripad);
    Pole("D_SPLATNOSTI").SetAsDate(dPripad.addDays(DniSplatnosti()));
  }
  // Only a blank symbol is proposed; one already there survives a later change of the date. The
  // invoice number takes the same value where the header has that field.
  if (dPripad.isValid() && Pole("PARZNAK").AsString().trimmed().isEmpty()) {
    const QString sSymbol = NovyVariabilnySymbol(dPripad);
    Pole("PARZNAK").SetAsString(sSymbol);
    if (Hlavicka.FindField(QStringLiteral("POR_CISLO_FAKTURY")))
      Pole("POR_CISLO_FAKTURY").SetAsString(sSymbol);
  }
}

QString TUCT_EpohZaznam::NovyVariabilnySymbol(const QDate& dPripad) const {
  // Takes the fifth to eighth characters of REFER: FV240012 in month 202403 gives 2024030012. A
  // REFER of four characters or fewer adds nothing to the year and month.
  return dPripad.toString(QStringLiteral("yyyyMM")) + Hlavicka.FieldByName(QStringLiteral("REFER")).AsString().mid(4, 4);
}

void TUCT_EpohZaznam::PoDatumeVyhotovenia() {
  if (!Hlavicka.Editing() || !PrepocitatDatumy() || Pole("D_EVIDENCIE").IsNull())
    return;
  // D_EVIDENCIE is the issue date, so only the due date moves here; the event date is left alone.
  Pole("D_SPLATNOSTI").SetAsDate(Pole("D_EVIDENCIE").AsDate().addDays(DniSplatnosti()));
}

void TUCT_EpohZaznam::PoDatumeDodania() {
  if (!Hlavicka.Editing())
    return;
  // The control-statement date is overwritten even when it held another day, and the cached VAT
  // date is then dropped, since DatumDPH would otherwise go on answering with the old period.
  Pole("DATUM_KV").SetAsDate(Pole("D_DODANIA").AsDate());
  dDatumDPH = QDate();
}

void TUCT_EpohZaznam::PoVariabilnomSymbole() {
  PoSymboleFaktury();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EpohForm, TUCT_EpohZaznam);

// ---- the year's shared accounts and the bank account asked in the save's first trip

QList<TSYS_Connection::TRead> TUCT_EpohZaznam::CitaniaUlozenia() const {
  // The accounts are asked under the same condition that makes ZaokruhliFakturu look up
  // KONT_ZAOKR, so the two must change together. The typed empty list gives both branches of the
  // choice one type.
  return TUCT_FakturaZaznam::CitaniaUlozenia() +
         (ZaokruhlenieUctovane() ? LenNovehoDokladu(SpolocneUctyVopred()) : QList<TSYS_Connection::TRead>()) +
         CitaniaQRKodu(Hlavicka);
}
