/*
 * Turns an account's p_ flags into a text of dimension letters, and finds or creates analytic
 * accounts by their number. Column names and letters come from one static list, so a query's flag
 * columns and the values matched to them by position keep the same order. The creating path reads
 * the synthetic account first, then the wanted one, and saves a new record only when the second
 * read is empty. On failure the callers get an empty text or 0 instead of an exception.
 */
#include "accounting/rules/UCT_Analytika.h"

#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {

// The chart of accounts: its class and folder.
constexpr int nTriedaRozvrh = 16;
constexpr int nZlozkaRozvrh = 17;

// The dimensions in the order of their letters; each one's flag is p_ and its column.
const QList<TUCT_Rozmer>& Priznaky() {
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOPSTZK");
  return a;
}

// The flags are read by column name, so the query may select them in any order but has to contain
// every one of them.
QString Pismena(const TSYS_DataSet& q) {
  QStringList a;
  for (const QString& sStlpec : StlpcePovinnejAnalytiky())
    a << q.FieldByName(sStlpec).AsString();
  return PismenaPovinnejAnalytiky(a);
}

// What a synthetic account hands to an analytic account created by code.
const char* const aZoSyntetickeho[] = {"aktivum",  "danovy",      "p_utvar", "p_okruh",  "p_partner",   "p_parznak",
                                       "p_pracovnik", "p_stroj", "p_skpmat", "p_doklad", "platnost_od", "platnost_do"};

// The chart's accounts of number sRefer, whatever year they are valid in.
std::unique_ptr<TSYS_DataSet> Ucty(const QString& sStlpce, const QString& sRefer) {
  auto q = CreateQuery();
  // The condition on s.refer drops accounts without a register row despite the outer join. The
  // order by record number makes the first row the lowest one when several accounts share a
  // number.
  q->SQL = QStringList{QStringLiteral("SELECT %1 FROM ksz.uctovny_rozvrh "
                                      "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = ksz.uctovny_rozvrh.cislo_subjektu "
                                      "WHERE s.refer = :refer ORDER BY ksz.uctovny_rozvrh.cislo_subjektu")
                           .arg(sStlpce)};
  q->SetParam(QStringLiteral("refer"), sRefer);
  q->Open();
  return q;
}

int NovyAnalytickyUcet(const QString& sUcet, const QString& sNazov, const TSYS_DataSet& synteticky) {
  // The length is tested only on creation; an existing account of another length is still found
  // and returned.
  if (sUcet.size() != 6)
    throw EKolmar(QStringLiteral("Analytický účet %1 musí mať 6 znakov !").arg(sUcet));
  const std::unique_ptr<TSYS_Zaznam> pUcet = CreateTriedaZaznam(nTriedaRozvrh);
  if (!pUcet->FReset(nZlozkaRozvrh))
    throw EKolmar(QStringLiteral("Chyba pri uložení účtu %1 !").arg(sUcet));
  pUcet->Pole("refer").SetAsString(sUcet);
  pUcet->Pole("nazov").SetAsString(sNazov);
  // The synthetic account has to be read with all its columns, since each value is copied under
  // the same column name.
  for (const char* sStlpec : aZoSyntetickeho)
    pUcet->Pole(sStlpec).SetValue(synteticky.FieldByName(sStlpec).Value());
  pUcet->Pole("ochrana").SetAsString(QStringLiteral("N"));
  // A refusal of the account's checks has been reported by the record already.
  if (!pUcet->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení účtu %1 !").arg(sUcet));
  return pUcet->nCislo_subjektu;
}

} // namespace

int GetAnalytickyUcet(const QString& sUcet, const QString& sNazov) {
  int nUcet = 0;
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; }, [&] {
    const QString sSynteticky = sUcet.left(3);
    // For "336100" this looks up "336...", where the dots are literal characters compared by
    // equality.
    const auto qSynteticky = Ucty(QStringLiteral("ksz.uctovny_rozvrh.*"), sSynteticky + QStringLiteral("..."));
    // This comes before the search for the account itself, so even an existing account is refused
    // without its synthetic one.
    if (qSynteticky->IsEmpty())
      throw EKolmar(QStringLiteral("Syntetický účet %1 neexistuje v účtovnom rozvrhu !").arg(sSynteticky));
    const auto qUcet = Ucty(QStringLiteral("ksz.uctovny_rozvrh.cislo_subjektu"), sUcet);
    nUcet = qUcet->IsEmpty() ? NovyAnalytickyUcet(sUcet, sNazov, *qSynteticky)
                             : qUcet->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  });
  // The number may be set already when the transaction fails at its end, so the outcome decides.
  return bOk ? nUcet : 0;
}

QStringList StlpcePovinnejAnalytiky() {
  QStringList a;
  for (const TUCT_Rozmer& r : Priznaky())
    a << QStringLiteral("p_") + r.Pole();
  return a;
}

// Values pair with letters by position: "A", "N", "A" give "UP". A shorter list leaves the
// remaining letters out, surplus values are ignored, and anything but a capital "A" counts as
// unset.
QString PismenaPovinnejAnalytiky(const QStringList& aHodnoty) {
  QString s;
  for (qsizetype i = 0; i < Priznaky().size() && i < aHodnoty.size(); ++i)
    if (aHodnoty[i] == QLatin1String("A"))
      s += Priznaky()[i].cPismeno;
  return s;
}

QString GetPovinnaAnalytika(int nUcet) {
  try {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT %1 FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = :ucet")
                             .arg(StlpcePovinnejAnalytiky().join(QStringLiteral(", ")))};
    q->SetParam(QStringLiteral("ucet"), nUcet);
    q->Open();
    return q->IsEmpty() ? QString() : Pismena(*q);
  } catch (...) {
    const QString sChyba = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri zisťovaní povinnej dod. analytiky pre účet %1!")
                                    .arg(GetReferSubjektu(nUcet)),
                                sChyba));
    return QString();
  }
}

// One text from GetPovinnaAnalytika answers all these tests; an empty one makes each of them
// false.
bool JePovinnyUtvar(const QString& sAnalytika) { return sAnalytika.contains(u'U'); }
bool JePovinnyOkruh(const QString& sAnalytika) { return sAnalytika.contains(u'O'); }
bool JePovinnyPracovnik(const QString& sAnalytika) { return sAnalytika.contains(u'P'); }
bool JePovinnyStroj(const QString& sAnalytika) { return sAnalytika.contains(u'S'); }
bool JePovinnyPartner(const QString& sAnalytika) { return sAnalytika.contains(u'T'); }
bool JePovinnyParZnak(const QString& sAnalytika) { return sAnalytika.contains(u'Z'); }
bool JePovinnaSkupinaMat(const QString& sAnalytika) { return sAnalytika.contains(u'K'); }
