/*
 * Turns marked stock documents into card entries, reversals and invoices. A document starts at
 * "Z", realisation moves it to "R", and a reversal then moves it to "C" or "S" while a new
 * document with negative lines is saved beside it, which Realizuj can realise in the same
 * transaction. Whatever the user has to choose is collected before RunInTransaction begins; inside
 * it ZamkniDoklady locks the documents and their state is checked again. The work inside a
 * transaction reports failure by throwing, and each entry point turns that into false with a
 * closing line in the function log.
 */
#include "warehouse/documents/SKL_DokladyPrehlad.h"

#include "warehouse/documents/FNC_SklStornoForm.h"
#include "warehouse/documents/SKL_StornoForm.h"

#include "invoices/issued/UCT_EpohZaznam.h"

#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SKL_SkladRoutines.h"
#include "warehouse/documents/SKL_ZapisKariet.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include "system/core/runtime/SYS_AuditLog.h"

#include <QHash>
#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString Q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The connection belongs to the same SYS_ConnectionForm whose RunInTransaction is used below, so
// the statements sent through it take part in the running transaction.
TSYS_Connection& Praca() { return SYS_ConnectionForm->SQLConnect; }

QString Riadok(int nRiadok) { return TSKL_ZapisKariet::Riadok(nRiadok); }

// The warehouse states of the working year and the year before, their rows locked:
// realisation needs the year open ("2") and the year before closed ("3"; a year
// without a row reads "3").
void KontrolaRokov() {
  const int nRok = SYS_Global->sRok.toInt();
  // The answer is read by position: with working year 2024, index 0 holds the state of 2023 and
  // index 1 that of 2024.
  const QList<QString> aStavy = StavySkladu(nRok - 1, nRok, false);
  const QString &sPredchadzajuci = aStavy[0], &sRok = aStavy[1];
  if (sPredchadzajuci != QLatin1String("3"))
    throw EKolmar(S("Predchádzajúci rok skladu ešte nie je uzavretý, realizácia dokladov nie je povolená !"));
  if (sRok == QLatin1String("1"))
    throw EKolmar(S("Počiatočný stav skladu ešte nie je uzavretý, realizácia dokladov nie je povolená !"));
  if (sRok == QLatin1String("3"))
    throw EKolmar(S("Rok ") + Q(SYS_Global->sRok) + S(" skladu je už uzavretý, realizácia dokladov nie je povolená !"));
}

// Documents aDoklady locked, their register rows and headers: code and stock state of each.
QHash<int, std::pair<QString, QString>> ZamkniDoklady(const QList<int>& aDoklady) {
  // The row locks last until the transaction ends, so this has to be called inside one. The join
  // leaves out a number without a register row or without a header; such a document has no entry
  // in the returned hash.
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT s.cislo_subjektu, rtrim(s.refer), h.stavdokl FROM ksz.subjekty s JOIN "
                     "ksz.skl_doklady_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu "
                     "WHERE s.cislo_subjektu = ANY(CAST(:doklady AS integer[])) FOR UPDATE OF s, h"),
      {{QStringLiteral("doklady"), IntArrayToSQLArray(aDoklady)}});
  QHash<int, std::pair<QString, QString>> stavy;
  for (int i = 0; i < r.RowCount(); ++i)
    stavy.insert(static_cast<int>(r.AsInteger(i, 0)), {r.AsString(i, 1), r.AsString(i, 2)});
  return stavy;
}

} // namespace

TSKL_DokladyPrehlad::TSKL_DokladyPrehlad() {
  Vytvor(TSKL_DokladyZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav účtovný"), 90)
             .Zoznam(S("stavdokl"), S("Stav skladový"), 90)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("pohyb_refer"), S("DP"), 40)
             .Zoznam(S("je_faktura"), S("Je FV"), 50)
             .Zoznam(S("skl_cena"), S("Skladová cena"), 100)
             .Zoznam(S("fakt_cena"), S("Fakturovaná cena"), 100)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("faktura"), S("Faktúra (VS)"), 90)
             .Zoznam(S("dod_list"), S("Dodací list"), 90)
             .Zoznam(S("storno_doklad_refer"), S("Stornovaný doklad"), 100));
  // The handlers take no arguments: each reads the marked documents from aSubjekty at the moment
  // the function is run.
  RegisterFunkcia(nFunkciaRealizacia, [this] { FRealizaciaDokladov(); });
  RegisterFunkcia(nFunkciaStorno, [this] { FStornovanieDokladov(); });
  RegisterFunkcia(nFunkciaHromadneStorno, [this] { FHromadneStornovanie(); });
  RegisterFunkcia(nFunkciaFaktura, [this] { FFakturaZVydajky(); });
}

void TSKL_DokladyPrehlad::FRealizaciaDokladov() {
  QList<int> aDoklady;
  for (int n : aSubjekty)
    if (n > 0)
      aDoklady << n;
  Realizuj(aDoklady);
}

bool TSKL_DokladyPrehlad::ZapisNaSkladoveKarty(int nDoklad) {
  // Zapis signals a failure by raising EKolmar. Its text goes to the log here, so the cause stands
  // there before the more general message that Realizuj raises on false. Other exception types are
  // not caught and pass through.
  try {
    TSKL_ZapisKariet::Zapis(nDoklad);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return true;
}

bool TSKL_DokladyPrehlad::Realizuj(const QList<int>& aDoklady) {
  TSYS_WaitCursor kurzor;
  SYS_Error->SetInfo(S("Zahájenie realizácie skladových dokladov ..."));
  TSYS_Teplomer teplomer(S("Realizácia dokladov ..."));
  // The first lambda hands the failure's reason back unchanged as the text to report; the second
  // is the work. An exception leaving the second one is what makes the result false.
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    // The year states are checked first, under their own row locks, so they cannot change while
    // the cards are being written.
    KontrolaRokov();
    const QHash<int, std::pair<QString, QString>> stavy = ZamkniDoklady(aDoklady);
    const int n = static_cast<int>(aDoklady.size());
    for (int i = 0; i < n; ++i) {
      // The share is rounded half up to a whole percent, and dividing Raw() by nScale turns that
      // fixed-point number into an int. For the second of three documents 200 / 3 gives 66.67,
      // shown as 67. The bar moves before the document is written, so it stands at 100 during the
      // last one.
      TSYS_Teplomer::Pozicia(static_cast<int>(Currency::Divide(Currency(100 * (i + 1)), Currency(n), 0,
                                                               Currency::TRound::HalfUp)
                                                  .Raw() /
                                              Currency::nScale));
      // A document that ZamkniDoklady did not find yields two empty strings here; the empty state
      // then fails the test for "Z" and stops the run.
      const auto [sKod, sStav] = stavy.value(aDoklady[i]);
      SYS_Error->SetInfo(S("Zahájenie realizácie dokladu ") + Q(sKod) + S(" ..."));
      // The state was read under the lock, so a document that another user has realised in the
      // meantime is refused here instead of being written onto the cards twice.
      if (sStav != QLatin1String("Z")) {
        SYS_Error->SetFail(S("Doklad ") + Q(sKod) + S(" nie je v stave \"Zapísaný\" !"));
        throw EKolmar(S("Doklad ") + Q(sKod) + S(" nebol realizovaný !"));
      }
      // The order matters: the state becomes "R" after the card entries have succeeded, and the
      // short circuit leaves it untouched when they have not.
      if (!ZapisNaSkladoveKarty(aDoklady[i]) ||
          !SetTriedaVarS(TSKL_DokladyZaznam::nTrieda, aDoklady[i], QStringLiteral("stavdokl"), QStringLiteral("R")))
        throw EKolmar(S("Realizácia dokladu ") + Q(sKod) + S(" nebola úspešná !"));
      SYS_Error->SetInfo(S("Doklad ") + Q(sKod) + S(" bol úspešne realizovaný !"));
    }
    SYS_Error->SetInfo(S("Realizácia skladových dokladov bola úspešne vykonaná !"));
  });
  if (!bOk)
    SYS_Error->SetFail(S("Realizácia skladových dokladov nebola úspešná !"));
  return bOk;
}

// ---- reversal

namespace {

// Fields aPolia of the current row of zdroj into ciel, each with its code and name
// where the dataset has them (a reference as loaded).
void KopirujPolia(TSYS_DataSet& ciel, const TSYS_DataSet& zdroj, std::initializer_list<const char*> aPolia) {
  // Each name is tried three times: "material" copies material, material_refer and material_nazov.
  // A variant the source does not have is passed over, so plain fields such as "jedn_cena" can be
  // in the same list.
  for (const char* s : aPolia)
    for (const char* sKoniec : {"", "_refer", "_nazov"})
      if (const TSYS_Field* p = zdroj.FindField(QLatin1String(s) + QLatin1String(sKoniec)))
        ciel.FieldByName(p->FieldName()).SetValue(p->Value());
}

// The line fields a reversal line takes over from the line it reverses.
void KopirujRiadok(TSKL_DokladyZaznam& n, TSKL_DokladyZaznam& d) {
  KopirujPolia(n.Polozka, d.Polozka,
               {"material", "mj", "sadzba_dane", "stroj", "utvar", "okruh", "md_ucet", "dal_ucet", "prir_ucet_md",
                "prir_ucet_dal", "jedn_cena", "prir"});
  // The sale amounts are not carried into a reversal, and nothing of the new line has itself been
  // reversed yet. The quantity, the value, the surcharge and the link to the reversed line are not
  // touched here; StornovanieDokladu sets them afterwards.
  for (const char* s : {"stornovanie", "po_zlave", "suma_dph", "zlava", "pred_cena_celk", "pred_cena"})
    n.PoleRiadku(s).SetAsCurrency(Currency());
}

// The header of reversal n of document d dated dDatum.
void HlavickaStorna(TSKL_DokladyZaznam& n, TSKL_DokladyZaznam& d, const QDate& dDatum) {
  KopirujPolia(n.Hlavicka, d.Hlavicka, {"nazov", "pohyb", "partner", "faktura", "dod_list", "prep_dok"});
  // An invalid date empties the field explicitly, so that no date left from FReset can stay in the
  // reversal.
  if (dDatum.isValid())
    n.Pole("datum").SetAsDate(dDatum);
  else
    n.Pole("datum").Clear();
  // The number is the link itself; the code is set along with it so that the record in memory
  // shows the reversed document without being read again.
  n.Pole("storno_doklad").SetAsInteger(d.nCislo_subjektu);
  n.Pole("storno_doklad_refer").SetAsString(d.Pole("refer").AsString());
}

// Of each line of document nDoklad: the value and the surcharge reversed so far (the
// existing reversal lines' taken positive), by the line's object number.
QHash<int, std::pair<Currency, Currency>> Stornovane(int nDoklad) {
  // p is the original line and s a reversal line pointing to it. Reversal lines hold negative
  // amounts, so the minus makes the sums positive: reversals of -30.00 and -20.00 give 50.00. A
  // line never reversed has no row, and the caller's value() then yields zeros.
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT p.cislo_objektu, -sum(s.cena), -sum(s.prir_cena) FROM ksz.skl_doklady_polozka p "
                     "JOIN ksz.skl_doklady_polozka s ON s.storno_objekt = p.cislo_objektu "
                     "WHERE p.cislo_subjektu = :d GROUP BY p.cislo_objektu"),
      {{QStringLiteral("d"), nDoklad}});
  QHash<int, std::pair<Currency, Currency>> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.insert(static_cast<int>(r.AsInteger(i, 0)), {r.AsCurrency(i, 1), r.AsCurrency(i, 2)});
  return a;
}

// The quantities on the cards of store nSklad in the working year, by material.
QHash<int, Currency> MnozstvaKariet(int nSklad, const QList<int>& aMaterialy) {
  // Cards belong to a year through their register row, hence the join. A material without a card
  // in this store and year is missing from the result and reads as zero.
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT k.material, k.mnozstvo FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s "
                     "ON s.cislo_subjektu = k.cislo_subjektu WHERE k.sklad = :sklad AND s.rok = :rok "
                     "AND k.material = ANY(CAST(:m AS integer[]))"),
      {{QStringLiteral("sklad"), nSklad},
       {QStringLiteral("rok"), SYS_Global->sRok.toInt()},
       {QStringLiteral("m"), IntArrayToSQLArray(aMaterialy)}});
  QHash<int, Currency> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.insert(static_cast<int>(r.AsInteger(i, 0)), r.AsCurrency(i, 1));
  return a;
}

} // namespace

void TSKL_DokladyPrehlad::FStornovanieDokladov() { Storno(false); }

void TSKL_DokladyPrehlad::FHromadneStornovanie() { Storno(true); }

void TSKL_DokladyPrehlad::Storno(bool bAll) {
  // The date and the choice to realise come from the function's parameter form; with any other
  // form, or none, the function stops before it does anything.
  auto* p = dynamic_cast<TFNC_SklStornoForm*>(frmParam.get());
  if (!p)
    throw EKolmar(S("Objekt nie je implementovaný !"));
  QList<int> aDoklady;
  for (int n : aSubjekty)
    if (n > 0)
      aDoklady << n;
  // The picker waits for the user before the transaction: no lock is held meanwhile.
  QHash<int, TVolba> aVolby;
  if (!bAll)
    for (int n : aDoklady) {
      TSKL_StornoForm okno;
      try {
        // A document that cannot be loaded into the picker ends the whole function. Nothing has
        // been written at that point, and the choices made for earlier documents are dropped.
        okno.Nacitaj(n, p->Datum(), false);
      } catch (const EKolmar& e) {
        SYS_Error->SetFail(e.Text());
        SYS_Error->SetFail(S("Stornovanie skladových dokladov nebolo úspešné !"));
        return;
      }
      SYS_AuditLog->StopAudit();
      okno.exec();
      SYS_AuditLog->ContinueAudit();
      // The date and quantities are taken from the window however it was closed. If they add up to
      // zero, StornovanieDokladu refuses the document and the whole run is rolled back.
      aVolby.insert(n, {okno.Datum(), okno.Mnozstva()});
    }
  Stornuj(aDoklady, bAll, p->Datum(), p->Realizovat(), aVolby);
}

bool TSKL_DokladyPrehlad::Stornuj(const QList<int>& aDoklady, bool bAll, const QDate& dDatum, bool bRealizovat,
                                  const QHash<int, TVolba>& aVolby) {
  TSYS_WaitCursor kurzor;
  SYS_Error->SetInfo(S("Zahájenie stornovania skladových dokladov ..."));
  // The bar is shown for the bulk reversal alone. The optional keeps it alive to the end of the
  // function, which a local variable inside the if would not do.
  std::optional<TSYS_Teplomer> teplomer;
  if (bAll)
    teplomer.emplace(S("Stornovanie dokladov ..."));
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    const int nRok = SYS_Global->sRok.toInt();
    const QList<QString> aStavy = StavySkladu(nRok - 1, nRok, false);
    if (aStavy[0] != QLatin1String("3"))
      throw EKolmar(S("Predchádzajúci rok skladu ešte nie je uzavretý, stornovanie dokladov nie je povolené !"));
    // Stricter than the check before realisation: the working year must be exactly "2", and any
    // other state stops the reversal.
    if (aStavy[1] != QLatin1String("2"))
      throw EKolmar(S("Rok ") + SYS_Global->sRok + S(" je uzavretý, stornovanie dokladov nie je povolené !"));
    const QHash<int, std::pair<QString, QString>> stavy = ZamkniDoklady(aDoklady);
    const int n = static_cast<int>(aDoklady.size());
    for (int i = 0; i < n; ++i) {
      if (bAll)
        TSYS_Teplomer::Pozicia(0, 100, i + 1, n);
      const auto [sKod, sStav] = stavy.value(aDoklady[i]);
      SYS_Error->SetInfo(S("Zahájenie stornovania dokladu ") + Q(sKod) + S(" ..."));
      // "C" is accepted because a document may be reversed in several steps; "S" is refused since
      // nothing of it is left, and "Z" because it has not reached the cards.
      if (sStav != QLatin1String("R") && sStav != QLatin1String("C")) {
        SYS_Error->SetFail(S("Doklad ") + Q(sKod) + S(" nie je v stave \"Realizovaný\" alebo \"Čiastočne stornovaný\" !"));
        throw EKolmar(S("Doklad ") + Q(sKod) + S(" nebol stornovaný !"));
      }
      // A document without an entry in aVolby gets the common date and no quantities. That suits
      // the bulk run, where the quantities are not read; a document from the picker keeps the date
      // chosen there.
      const TVolba v = aVolby.value(aDoklady[i], TVolba{dDatum, {}});
      if (!StornovanieDokladu(aDoklady[i], bAll, v.dDatum, bRealizovat, v.aMnozstva))
        throw EKolmar(S("Stornovanie dokladu ") + Q(sKod) + S(" nebolo úspešné !"));
      SYS_Error->SetInfo(S("Doklad ") + Q(sKod) + S(" bol úspešne stornovaný !"));
    }
    SYS_Error->SetInfo(S("Stornovanie skladových dokladov bolo úspešne vykonané !"));
  });
  if (!bOk)
    SYS_Error->SetFail(S("Stornovanie skladových dokladov nebolo úspešné !"));
  return bOk;
}

bool TSKL_DokladyPrehlad::StornovanieDokladu(int nDoklad, bool bAll, const QDate& dDatum, bool bRealizovat,
                                             const QHash<int, Currency>& aMnozstva) {
  const std::unique_ptr<TSYS_Zaznam> pStary = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  const std::unique_ptr<TSYS_Zaznam> pNovy = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  // The factory returns the base type. The casts hold because both records were created with
  // nTrieda of this very class.
  auto& d = static_cast<TSKL_DokladyZaznam&>(*pStary);
  auto& n = static_cast<TSKL_DokladyZaznam&>(*pNovy);
  if (!d.FRetrieve(nDoklad))
    throw EKolmar(S("Chyba pri načítaní skladového dokladu !"));
  const QString sKod = Q(d.Pole("refer").AsString().trimmed());
  // What each line reverses, checked against what is left of it now, under the lock.
  struct TRiadok {
    int nObjekt;
    Currency nMnozstvo;
    bool bCely; // all that is left of the line
  };
  QList<TRiadok> aRiadky;
  QList<int> aMaterialy;
  Currency nSuma, nZostatok;
  for (d.Polozka.First(); !d.Polozka.Eof(); d.Polozka.Next()) {
    // A line of 10 with 4 already reversed has 6 left. The chosen quantities are keyed by line
    // number, not by object number, and a line without an entry counts as zero.
    const Currency nLeft = d.PoleRiadku("mnozstvo").AsCurrency() - d.PoleRiadku("stornovanie").AsCurrency();
    const Currency nMnozstvo = bAll ? nLeft : aMnozstva.value(d.PoleRiadku("riadok").AsInteger());
    if (const QString sChyba = TSKL_StornoForm::KontrolaMnozstva(nMnozstvo, nLeft); !sChyba.isEmpty())
      throw EKolmar(Riadok(d.PoleRiadku("riadok").AsInteger()) + S(" - ") + sChyba);
    nSuma += nMnozstvo;
    nZostatok += nLeft;
    // Every line gets an entry, even one with nothing to reverse, because the second pass finds
    // its entry by position.
    aRiadky << TRiadok{d.PoleRiadku("cislo_objektu").AsInteger(), nMnozstvo, nMnozstvo == nLeft};
    aMaterialy << d.PoleRiadku("material").AsInteger();
  }
  // This also catches a bulk reversal of a document with nothing left, before the new document is
  // begun.
  if (nSuma <= Currency())
    throw EKolmar(S("Doklad ") + sKod + S(" - stornované množstvo sa rovná nule !"));
  // With 10 and 5 left on two lines, reversing both gives 15 against 15 and the document ends as
  // "S"; reversing just the 10 gives 10 against 15 and it ends as "C".
  const bool bPlne = nSuma == nZostatok;
  const bool bNakup = d.TypPohybu() == QLatin1String("1");
  // Read before any line of the new reversal is posted, so the sums hold earlier reversals and not
  // this one.
  const QHash<int, std::pair<Currency, Currency>> stornovane = Stornovane(nDoklad);
  const QHash<int, Currency> karty = MnozstvaKariet(d.Pole("sklad").AsInteger(), aMaterialy);
  const QString sHlavicka = S("Chyba pri uložení hlavičky storno dokladu !");
  const QString sRiadok = S("Chyba pri uložení riadku storno dokladu !");
  if (!n.FReset(d.nCislo_zlozky))
    throw EKolmar(sHlavicka);
  HlavickaStorna(n, d, dDatum);
  // The difference between stock value and invoiced price goes into the reversal that takes the
  // last of a purchase. With a stock value of 100.00, an invoiced price of 98.00 and lines worth
  // 100.00, nFakt starts at 2.00 and ends at -98.00. If 40.00 was reversed earlier as -40.00, the
  // rest gives 2.00 - 60.00 = -58.00, again -98.00 together.
  Currency nFakt = bNakup && bPlne ? d.Pole("skl_cena").AsCurrency() - d.Pole("fakt_cena").AsCurrency() : Currency();
  QStringList aObjekty, aStornovanie;
  bool bPrvy = true;
  int i = 0;
  // The index advances in the loop header so that it keeps step with the dataset even when a line
  // is skipped by continue.
  for (d.Polozka.First(); !d.Polozka.Eof(); d.Polozka.Next(), ++i) {
    const TRiadok& r = aRiadky[i];
    if (r.nMnozstvo <= Currency())
      continue;
    if (!n.FResetPolozka())
      throw EKolmar(bPrvy ? sHlavicka : sRiadok);
    bPrvy = false;
    const auto [nCenaSkor, nPrirSkor] = stornovane.value(r.nObjekt);
    // The last part of a line takes what remains of its value instead of a product, so rounding
    // leaves no cents behind. For 3 pieces worth 10.00 at a unit price of 3.33, two single
    // reversals take 3.33 each and the last takes 10.00 - 6.66 = 3.34. The surcharge below follows
    // the same rule.
    const Currency nCena = r.bCely ? d.PoleRiadku("cena").AsCurrency() - nCenaSkor
                                   : Currency::Multiply(r.nMnozstvo, d.PoleRiadku("jedn_cena").AsCurrency(), 2,
                                                        Currency::TRound::HalfUp);
    const Currency nPrir = r.bCely ? d.PoleRiadku("prir_cena").AsCurrency() - nPrirSkor
                                   : TSKL_DokladyZaznam::Percento(nCena, d.PoleRiadku("prir").AsCurrency());
    KopirujRiadok(n, d);
    n.PoleRiadku("storno_objekt").SetAsInteger(r.nObjekt);
    n.PoleRiadku("mnozstvo").SetAsCurrency(-r.nMnozstvo);
    n.PoleRiadku("cena").SetAsCurrency(-nCena);
    n.PoleRiadku("prir_cena").SetAsCurrency(-nPrir);
    n.PoleRiadku("na_sklade").SetAsCurrency(karty.value(d.PoleRiadku("material").AsInteger()));
    nFakt -= nCena + nPrir;
    if (!n.PostPolozka())
      throw EKolmar(sRiadok);
    // The two lists are paired by position in the update below, so they must grow together.
    aObjekty << QString::number(r.nObjekt);
    aStornovanie << r.nMnozstvo.ToNumeric();
  }
  // Set once all lines have been subtracted and before FUpdate saves the header. For other
  // movement types the field is left alone.
  if (bNakup)
    n.Pole("fakt_cena").SetAsCurrency(nFakt);
  if (!n.FUpdate(true))
    throw EKolmar(sRiadok);
  try {
    Praca().Exec(QStringLiteral("UPDATE ksz.skl_doklady_polozka p SET stornovanie = p.stornovanie + v.m "
                                "FROM unnest(CAST(:o AS integer[]), CAST(:m AS numeric[])) AS v(o, m) "
                                "WHERE p.cislo_objektu = v.o"),
                 {{QStringLiteral("o"), ArrayLiteral(aObjekty)},
                  {QStringLiteral("m"), ArrayLiteral(aStornovanie)}});
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    throw EKolmar(S("Chyba pri uložení riadku stornovaného dokladu !"));
  }
  if (!SetTriedaVarS(TSKL_DokladyZaznam::nTrieda, nDoklad, QStringLiteral("stavdokl"),
                     bPlne ? QStringLiteral("S") : QStringLiteral("C")))
    throw EKolmar(S("Stornovanie dokladu ") + sKod + S(" nebolo úspešné !"));
  // Comes after FUpdate because Realizuj finds the new document by its number in the database and
  // accepts it in state "Z" alone. Its false is raised again here, so a reversal that cannot be
  // realised undoes the reversal too.
  if (bRealizovat && !Realizuj({n.nCislo_subjektu}))
    throw EKolmar(S("Realizácia storno dokladu ") + Q(n.Pole("refer").AsString().trimmed()) + S(" nebola úspešná !"));
  return true;
}

// ---- the issued invoice of a sale issue

namespace {

const char* const sFakturaNeuspesna = "Vystavenie faktúry nebolo úspešné !";

// What a sale issue needs for its invoice, in this order; raises EKolmar.
void KontrolaVydajky(TSKL_DokladyZaznam& d) {
  // Anything but "N" counts as already invoiced, and fakt_id then names the invoice in the
  // message.
  if (d.Pole("je_faktura").AsString() != QLatin1String("N"))
    throw EKolmar(S("K výdajke č. ") + d.Pole("refer").AsString().trimmed() + S(" už bola vystavená faktúra č. ") +
                  GetReferSubjektu(d.Pole("fakt_id").AsInteger()).trimmed());
  if (d.TypPohybu() != QLatin1String("5"))
    throw EKolmar(S("Pohyb dokladu musí byť typu \"Predaj\" !"));
  if (d.Pole("partner").AsInteger() < 1)
    throw EKolmar(S("Doklad nemá vyplnené číslo obchodného partnera !"));
  // NaplnFakturu puts this number on the invoice as PARZNAK, so a blank one is refused here.
  if (d.Pole("faktura").AsString().trimmed().isEmpty())
    throw EKolmar(S("Doklad nemá vyplnené číslo faktúry (variabilný symbol) !"));
}

// The invoice's VAT code of a line of warehouse VAT rate nSadzba on date dDatum: the
// configured code of the statutory rate of that percentage (reduced, basic, second
// reduced), 0 without a rate; a rate matching no statutory rate or no configured
// code stops the invoice.
int KodDPH(int nSadzba, const QDate& dDatum, const TSYS_Result& konfig) {
  if (nSadzba <= 0)
    return 0;
  const Currency nPercento = GetTriedaVarN(700, nSadzba, QStringLiteral("percento"));
  // The second number is a column of konfig, so this table and the column order of the query in
  // NaplnFakturu must change together. If the rate of type "2" on the date equals the line's
  // percentage, the code comes from column 1, kod_dph_v.
  const std::pair<const char*, int> aTypy[] = {{"1", 0}, {"2", 1}, {"4", 2}};
  for (const auto& [sTyp, nStlpec] : aTypy) {
    const int nZakonna = TSYS_Global::GetSadzbaDPH(QLatin1String(sTyp), dDatum);
    // A negative result is taken as no such rate on that date and the next type is tried.
    if (nZakonna < 0 || Currency(nZakonna) != nPercento)
      continue;
    if (konfig.RowCount() > 0 && konfig.AsInteger(0, nStlpec) > 0)
      return static_cast<int>(konfig.AsInteger(0, nStlpec));
    // The first type with the same percentage decides; when it has no code, later types are not
    // tried and the error below is raised.
    break;
  }
  throw EKolmar(S("Pre sadzbu DPH ") + CurrToStrDot(nPercento, nPercento == nPercento.RoundHalfUp(0) ? 0 : 2) +
                S(" % nie je v konfigurácii skladu nastavený kód DPH, faktúru nie je možné vystaviť !"));
}

// The invoice's header and one line per line of sale issue d.
void NaplnFakturu(TUCT_EpohZaznam& f, TSKL_DokladyZaznam& d) {
  const QDate dDatum = d.Pole("datum").AsDate();
  f.VyberPartnera(d.Pole("partner").AsInteger());
  f.Pole("PARZNAK").SetAsString(d.Pole("faktura").AsString().trimmed());
  for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE"})
    f.Pole(s).SetAsDate(dDatum);
  // A document dated 1 March is due on 15 March.
  f.Pole("D_SPLATNOSTI").SetAsDate(dDatum.addDays(14));
  f.Pole("NAZOV").SetAsString(d.Pole("pohyb_nazov").AsString());
  // Unset codes are read as 0, which KodDPH treats as not configured; a year without a row has the
  // same effect through its RowCount() test.
  const TSYS_Result konfig = Praca().Exec(
      QStringLiteral("SELECT coalesce(kod_dph_n, 0), coalesce(kod_dph_v, 0), coalesce(kod_dph_nn, 0) "
                     "FROM ksz.skl_konfig WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  for (d.Polozka.First(); !d.Polozka.Eof(); d.Polozka.Next()) {
    const int nKod = KodDPH(d.PoleRiadku("sadzba_dane").AsInteger(), dDatum, konfig);
    if (!f.FResetPolozka())
      throw EKolmar(S("Chyba pri uložení odberateľskej faktúry !"));
    SetOdkaz(f.Polozka, QStringLiteral("SADZBA"), nKod);
    f.PoleRiadku("TEXT_R").SetAsString(d.PoleRiadku("material_nazov").AsString());
    f.PoleRiadku("MJ").SetAsString(d.PoleRiadku("mj_nazov").AsString().trimmed());
    const Currency nMnozstvo = d.PoleRiadku("mnozstvo").AsCurrency(), nCena = d.PoleRiadku("po_zlave").AsCurrency();
    f.PoleRiadku("MNOZSTVO").SetAsCurrency(nMnozstvo);
    f.PoleRiadku("JEDN_CENA").SetAsCurrency(nCena);
    // The price after discount is per unit, and the line's sum is rounded half up to cents: 3
    // pieces at 1.255 make 3.765, stored as 3.77.
    f.PoleRiadku("SUMA_R").SetAsCurrency(Currency::Multiply(nCena, nMnozstvo, 2, Currency::TRound::HalfUp));
    if (!f.PostPolozka())
      throw EKolmar(S("Chyba pri uložení odberateľskej faktúry !"));
  }
}

} // namespace

int TSKL_DokladyPrehlad::ZlozkaFaktur() {
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT z.cislo_zlozky, z.nazov FROM ksz.vztahy_zlozky v JOIN ksz.zlozky z "
                     "ON z.cislo_zlozky = v.cislo_zlozky WHERE v.cislo_vztahu = :v AND coalesce(z.neponukat, 'N') = 'N' "
                     "ORDER BY z.nazov"),
      {{QStringLiteral("v"), nVztahFaktur}});
  if (r.RowCount() == 0)
    throw EKolmar(S("Nie je nastavená zložka odberateľských faktúr pre skladové doklady !"));
  QList<std::pair<int, QString>> aZlozky;
  for (int i = 0; i < r.RowCount(); ++i)
    aZlozky.append({static_cast<int>(r.AsInteger(i, 0)), r.AsString(i, 1)});
  TSYS_ZlozkyForm picker(aZlozky);
  // With a single folder the window is not shown, yet Zlozka() is still asked, so the picker must
  // have a folder selected from its construction on.
  if (aZlozky.size() > 1)
    picker.exec();
  return picker.Zlozka();
}

void TSKL_DokladyPrehlad::FFakturaZVydajky() {
  int nDoklad = 0;
  // One invoice is made per run: the first positive number is taken and the other marked documents
  // are ignored.
  for (int n : aSubjekty)
    if (n > 0) {
      nDoklad = n;
      break;
    }
  SYS_Error->SetInfo(S("Zahájenie vystavenia faktúry z výdajky ..."));
  // The checks and the folder's choice come before the transaction: no lock waits
  // for the user; inside it the document is checked again under its lock.
  int nZlozka = 0;
  try {
    // This copy serves the early checks and is dropped at the end of the block; FakturaZVydajky
    // loads its own once the document is locked.
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
    auto& d = static_cast<TSKL_DokladyZaznam&>(*p);
    if (!d.FRetrieve(nDoklad))
      throw EKolmar(S("Chyba pri načítaní skladového dokladu !"));
    KontrolaVydajky(d);
    nZlozka = ZlozkaFaktur();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    SYS_Error->SetFail(S(sFakturaNeuspesna));
    return;
  }
  FakturaZVydajky(nDoklad, nZlozka);
}

bool TSKL_DokladyPrehlad::FakturaZVydajky(int nDoklad, int nZlozka) {
  TSYS_WaitCursor kurzor;
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QLatin1String("A"))
      throw EKolmar(S("Rok ") + SYS_Global->sRok + S(" je uzavretý, vystavenie faktúry nie je povolené !"));
    // Just the lock is wanted here, not the returned states. It has to precede FRetrieve: of two
    // users invoicing the same issue, the second waits, then reads je_faktura as "A" and is
    // refused by KontrolaVydajky.
    ZamkniDoklady({nDoklad});
    const std::unique_ptr<TSYS_Zaznam> pDoklad = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
    const std::unique_ptr<TSYS_Zaznam> pFaktura = CreateTriedaZaznam(TUCT_EpohZaznam::nTrieda);
    auto& d = static_cast<TSKL_DokladyZaznam&>(*pDoklad);
    auto& f = static_cast<TUCT_EpohZaznam&>(*pFaktura);
    if (!d.FRetrieve(nDoklad))
      throw EKolmar(S("Chyba pri načítaní skladového dokladu !"));
    KontrolaVydajky(d);
    if (!f.FReset(nZlozka))
      throw EKolmar(S("Chyba pri uložení odberateľskej faktúry !"));
    NaplnFakturu(f, d);
    if (!f.FUpdate(true))
      throw EKolmar(S("Chyba pri uložení odberateľskej faktúry !"));
    // Written after FUpdate, when the invoice has its number. The flag and the link belong
    // together, since KontrolaVydajky tests the first and names the invoice by the second; if
    // either fails, the invoice is undone as well. EAbort is raised without a text of its own.
    if (!SetTriedaVarS(TSKL_DokladyZaznam::nTrieda, nDoklad, QStringLiteral("je_faktura"), QStringLiteral("A")) ||
        !SetTriedaVarS(TSKL_DokladyZaznam::nTrieda, nDoklad, QStringLiteral("fakt_id"),
                       QString::number(f.nCislo_subjektu)))
      throw EAbort();
    SYS_Error->SetInfo(S("Vystavenie faktúry bolo úspešne vykonané !"));
  });
  if (!bOk)
    SYS_Error->SetFail(S(sFakturaNeuspesna));
  return bOk;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSKL_DokladyPrehlad);
