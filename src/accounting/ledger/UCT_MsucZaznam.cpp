/*
 * Recomputes and checks a ledger row before it is saved. FKontrola adds up the months, insists on
 * an account, settles the dimensions by what that account requires and then counts other rows of
 * the year with the same combination. FBeforeUpdate repeats only that count, this time holding the
 * folder's lock. A refusal or a database error goes to SYS_Error and the check answers false.
 */
#include "accounting/ledger/UCT_MsucZaznam.h"

#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {
constexpr int nZlozkaMsuc = 24;

// The dimensions in the order a row's check asks for them.
const QList<TUCT_Rozmer>& Rozmery() {
  // The order decides which refusal the user sees, since KontrolaAnalytiky stops at the first
  // required dimension that is empty.
  static const QList<TUCT_Rozmer> a = TUCT_Rozmer::Poradie(u"UOPTZSK");
  return a;
}

QString Mesiac(const char* sStrana, int n) { return QString::fromLatin1(sStrana) + QString::number(n); }
} // namespace

// Built once, on first use: four totals and twelve months for two sides, 28 names. The month
// numbers are not padded, so they run md1, dal1 to md12, dal12.
const QStringList& TUCT_MsucZaznam::Sumy() {
  static const QStringList a = [] {
    QStringList aSumy{QStringLiteral("md_poc"), QStringLiteral("dal_poc"), QStringLiteral("md"), QStringLiteral("dal")};
    for (int n = 1; n <= 12; ++n)
      aSumy << Mesiac("md", n) << Mesiac("dal", n);
    return aSumy;
  }();
  return a;
}

TSYS_ZaznamPopis TUCT_MsucZaznam::PopisTriedy() {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.msuc"))
                               .Stlpce({QStringLiteral("parznak"), QStringLiteral("vymazat")});
  for (const QString& s : Sumy())
    popis.Stlpec(s).Suma();
  for (const char* s : {"ucet", "utvar", "okruh", "partner", "pracovnik", "stroj", "skpmat", "doklad"})
    popis.Odkaz(QString::fromLatin1(s));
  return popis;
}

TUCT_MsucZaznam::TUCT_MsucZaznam() { Popis = PopisTriedy(); }

bool TUCT_MsucZaznam::JeKrok7() {
  return SYS_Global->GetUzavVar(QStringLiteral("KROK"), SYS_Global->sRok.toInt() - 1) == QLatin1String("7");
}

// A sPole that matches no dimension leaves the name in the message empty.
QString TUCT_MsucZaznam::TextPovinnehoRozmeru(const QString& sUcet, const QString& sPole) {
  QString sNazov;
  for (const TUCT_Rozmer& r : TUCT_Rozmer::Vsetky())
    if (sPole == r.Pole())
      sNazov = r.Nazov();
  return QStringLiteral("Pre účet \"") + sUcet + QStringLiteral("\" ") + sNazov + QStringLiteral(" je povinný údaj !");
}

bool TUCT_MsucZaznam::FKontrola() {
  for (const char* sStrana : {"md", "dal"}) {
    const QString s = QString::fromLatin1(sStrana);
    // Each side is summed by itself, without netting against the other: md_poc 100, md1 20 and md3
    // 5 give md 125. Whatever stood in md or dal before is overwritten.
    Currency nSuma = Hlavicka.FieldByName(s + QStringLiteral("_poc")).AsCurrency();
    for (int n = 1; n <= 12; ++n)
      nSuma += Hlavicka.FieldByName(Mesiac(sStrana, n)).AsCurrency();
    Hlavicka.FieldByName(s).SetAsCurrency(nSuma);
  }
  if (Pole("ucet").AsInteger() == 0)
    return Odmietni(QStringLiteral("Účet je povinný údaj!"), QStringLiteral("ucet_refer"));
  // The order matters: KontrolaAnalytiky clears dimensions the account does not require, and
  // KontrolaJedinecnosti must compare the row as cleared. A partner entered on an account that
  // needs none is therefore compared as 0.
  return KontrolaAnalytiky() && KontrolaJedinecnosti();
}

bool TUCT_MsucZaznam::KontrolaAnalytiky() {
  const int nUcet = Pole("ucet").AsInteger();
  const QString sAnalytika = GetPovinnaAnalytika(nUcet);
  for (const TUCT_Rozmer& r : Rozmery()) {
    const QString sPole = r.Pole();
    TSYS_Field& pole = Hlavicka.FieldByName(sPole);
    if (r.JePovinny(sAnalytika)) {
      if (r.Prazdny(pole)) {
        // A row written by code names its account by number only.
        QString sUcet = Pole("ucet_refer").AsString();
        if (sUcet.isEmpty())
          sUcet = GetReferSubjektu(nUcet);
        // A text dimension is refused on its own field, a linked one on the field with its code,
        // such as partner_refer for partner.
        return Odmietni(TextPovinnehoRozmeru(sUcet, sPole), r.JeText() ? sPole : sPole + QStringLiteral("_refer"));
      }
      continue;
    }
    if (r.JeText()) {
      pole.SetAsString(QString());
      continue;
    }
    // The code and name fields are emptied together with the link, so that the row does not go on
    // showing a subject it no longer refers to.
    pole.SetAsInteger(0);
    for (const char* sPripona : {"_refer", "_nazov"})
      Hlavicka.FieldByName(sPole + QString::fromLatin1(sPripona)).SetAsString(QString());
  }
  return true;
}

bool TUCT_MsucZaznam::FBeforeUpdate() {
  // The take-over of journal movements holds this same lock while it adds ledger rows, so the two
  // wait for each other.
  try {
    // Readers do not wait for another session's rows: under the folder's lock a
    // second save of the same combination sees the first one's row.
    Hlavicka.Connection()->AdvisoryLock(TLockKind::Numbering, nZlozkaMsuc);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  return KontrolaJedinecnosti();
}

bool TUCT_MsucZaznam::KontrolaJedinecnosti() {
  try {
    TSYS_Params params;
    for (const char* s : {"ucet", "utvar", "okruh", "partner", "stroj", "pracovnik", "skpmat", "doklad"})
      params.Set(QString::fromLatin1(s), Pole(s).AsInteger());
    params.Set(QStringLiteral("parznak"), Pole("parznak").AsString().trimmed());
    // The row's own number is excluded, otherwise saving an existing row again would find itself
    // as the duplicate.
    params.Set(QStringLiteral("cs"), nCislo_subjektu);
    params.Set(QStringLiteral("rok"), nYearSubjekt ? nYearSubjekt : SYS_Global->sRok.toInt());
    // In SQL a comparison with NULL is never true, so missing links are read as 0 and a missing
    // parznak as empty text; without that, two rows lacking the same dimension would not count as
    // equal.
    const qint64 nInych =
        Hlavicka.Connection()
            ->Value(QStringLiteral(
                        "SELECT count(*) FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                        "WHERE s.rok = :rok AND m.cislo_subjektu <> :cs AND coalesce(m.ucet, 0) = :ucet "
                        "AND coalesce(m.utvar, 0) = :utvar AND coalesce(m.okruh, 0) = :okruh "
                        "AND coalesce(m.partner, 0) = :partner AND coalesce(rtrim(m.parznak), '') = :parznak "
                        "AND coalesce(m.stroj, 0) = :stroj AND coalesce(m.pracovnik, 0) = :pracovnik "
                        "AND coalesce(m.skpmat, 0) = :skpmat AND coalesce(m.doklad, 0) = :doklad"),
                    params)
            .toLongLong();
    if (nInych == 0)
      return true;
    SYS_Error->SetFail(QStringLiteral("Účet s takou dodatkovou analytikou už existuje !"));
  } catch (...) {
    // A query that fails counts as a refusal, because uniqueness was not established.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_MsucForm, TUCT_MsucZaznam);
