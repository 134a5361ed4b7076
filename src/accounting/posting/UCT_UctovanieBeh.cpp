/*
 * Keeps what the documents of one posting run have in common, so that codes, accounts, validity
 * years, journal records and prepared datasets are built at first need and reused. The bulk reads
 * NacitajRefery and NacitajUcty fill the caches ahead; a failure there is swallowed, and Refer and
 * Ucet then read singly. For each document PripravDoklad points the shared datasets at its number
 * and Riadky hands out the emptied work table. Zahaj, Hotovo and the callback of OdpovedCommitu
 * share the held-back messages, which keeps them in document order when a commit is answered only
 * during the next document.
 */
#include "accounting/posting/UCT_UctovanieBeh.h"

#include "accounting/posting/UCT_UctRiadky.h"
#include "accounting/rules/UCT_Analytika.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"

// Defined here, where TSYS_DataSet, TSYS_Zaznam and TUCT_UctRiadky are complete types: the header
// only declares them, and the unique_ptr members cannot destroy an incomplete type.
TUCT_UctovanieBeh::TUCT_UctovanieBeh() = default;

TUCT_UctovanieBeh::~TUCT_UctovanieBeh() = default;

void TUCT_UctovanieBeh::NacitajRefery(const QList<int>& aCisla) {
  if (aCisla.isEmpty())
    return;
  QStringList a;
  for (int n : aCisla)
    a << QString::number(n);
  // A document without a row has no code, as GetReferSubjektu reads it.
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_subjektu, refer FROM ksz.subjekty WHERE cislo_subjektu = ANY (CAST(:cisla AS integer[]))"),
        {{QStringLiteral("cisla"), ArrayLiteral(a)}});
    // Each number asked for first gets an empty code, which the rows found then overwrite. Asked
    // for 5 and 7 with a row for 7 only, the cache holds an empty code for 5, so Refer(5) makes no
    // read of its own.
    for (int n : aCisla)
      aRefery.insert(n, QString());
    for (int i = 0; i < r.RowCount(); ++i)
      aRefery.insert(int(r.AsInteger(i, 0)), r.AsString(i, 1));
  } catch (const EKolmar&) {
    // Each document then reads its code itself, and reports a failure of its own.
    aRefery.clear();
  }
}

QString TUCT_UctovanieBeh::Refer(int nCislo) const {
  const auto it = aRefery.constFind(nCislo);
  return it != aRefery.constEnd() ? it.value() : GetReferSubjektu(nCislo);
}

TUCT_UctovanieBeh::TUcet TUCT_UctovanieBeh::Ucet(int nUcet) {
  if (nUcet == 0)
    return {};
  if (!aUcty.contains(nUcet))
    CitajUcty({QString::number(nUcet)});
  if (const auto it = aUcty.constFind(nUcet); it != aUcty.constEnd())
    return *it;
  // Reports the missing record as every read of a record's class does.
  GetTriedaSubjektu(nUcet);
  return {false, 0, 0, GetPovinnaAnalytika(nUcet), QStringLiteral(" - ")};
}

void TUCT_UctovanieBeh::NacitajUcty(const QList<int>& aCisla) {
  QStringList a;
  for (int n : aCisla)
    if (n != 0 && !aUcty.contains(n) && !a.contains(QString::number(n)))
      a << QString::number(n);
  if (a.isEmpty())
    return;
  try {
    CitajUcty(a);
  } catch (const EKolmar&) {
    // Each account is then read by Ucet, which reports its own failure.
  }
}

void TUCT_UctovanieBeh::CitajUcty(const QStringList& aCisla) {
  // The register row, its class, the years of validity and the dimensions required.
  const QStringList aPriznaky = StlpcePovinnejAnalytiky();
  QStringList aStlpce;
  for (const QString& sStlpec : aPriznaky)
    aStlpce << QStringLiteral("u.") + sStlpec;
  // The outer join keeps a record that has no row in the chart, with both years 0. Six fixed
  // columns come first, so the requirement flags start at column 6, in the order of aPriznaky; a
  // column added before them must move that offset too.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT s.cislo_subjektu, z.trieda, s.refer, s.nazov, coalesce(u.platnost_od, 0), "
                     "coalesce(u.platnost_do, 0), %1 FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                     "LEFT JOIN ksz.uctovny_rozvrh u ON u.cislo_subjektu = s.cislo_subjektu "
                     "WHERE s.cislo_subjektu = ANY (CAST(:ucty AS integer[]))")
          .arg(aStlpce.join(QStringLiteral(", "))),
      {{QStringLiteral("ucty"), ArrayLiteral(aCisla)}});
  for (int i = 0; i < r.RowCount(); ++i) {
    QStringList aHodnoty;
    for (int k = 0; k < aPriznaky.size(); ++k)
      aHodnoty << r.AsString(i, 6 + k);
    TUcet u;
    // A record of another class is kept as well, with its text but bExistuje false, so asking for
    // it again costs no trip.
    u.bExistuje = r.AsInteger(i, 1) == 16;
    u.nOd = int(r.AsInteger(i, 4));
    u.nDo = int(r.AsInteger(i, 5));
    u.sAnalytika = PismenaPovinnejAnalytiky(aHodnoty);
    u.sText = r.AsString(i, 2) + QStringLiteral(" - ") + r.AsString(i, 3);
    aUcty.insert(int(r.AsInteger(i, 0)), u);
  }
}

std::pair<int, int> TUCT_UctovanieBeh::PlatnostDruhu(int nDruh) {
  if (const auto it = aDruhy.constFind(nDruh); it != aDruhy.constEnd())
    return *it;
  const std::pair<int, int> p{int(GetTriedaVarI(49, nDruh, QStringLiteral("platnost_od"))),
                              int(GetTriedaVarI(49, nDruh, QStringLiteral("platnost_do")))};
  // A failed read is reported by GetTriedaVarI each time, and never kept.
  if (!SYS_Error->Failed())
    aDruhy.insert(nDruh, p);
  return p;
}

TSYS_Zaznam& TUCT_UctovanieBeh::Zaznam(std::unique_ptr<TSYS_Zaznam>& p, int nTrieda) {
  // Every journal line starts anew with FReset: nobody asks a saved line's version.
  if (!p) {
    p = CreateTriedaZaznam(nTrieda);
    p->bBezVerzie = true;
  }
  return *p;
}

TSYS_Zaznam& TUCT_UctovanieBeh::Dennik() { return Zaznam(pDennik, nTriedaDennika); }

TSYS_Zaznam& TUCT_UctovanieBeh::JUDennik() { return Zaznam(pJUDennik, nTriedaJUDennika); }

void TUCT_UctovanieBeh::PripravDoklad(const TUCT_UctovnePravidlo& pravidlo, int nCislo) {
  // Rules are compared by address, so a rule must stay the same object throughout the run. With
  // documents 10 and 11 of one rule, 10 goes through Priprav and 11 only changes the parameter.
  if (pPripravene != &pravidlo) {
    // Forgotten before Priprav: if that raises, the next document prepares the datasets again
    // instead of trusting half-changed ones.
    pPripravene = nullptr;
    pravidlo.Priprav(nCislo, Hlavicka(), Polozky());
    pPripravene = &pravidlo;
    return;
  }
  Hlavicka().SetParam(QStringLiteral("cislo_subjektu"), nCislo);
  if (pravidlo.fPolozky)
    Polozky().SetParam(QStringLiteral("cislo_subjektu"), nCislo);
}

TSYS_DataSet& TUCT_UctovanieBeh::Hlavicka() {
  if (!pHlavicka)
    pHlavicka = std::make_unique<TSYS_DataSet>(&SYS_ConnectionForm->SQLConnect);
  return *pHlavicka;
}

TSYS_DataSet& TUCT_UctovanieBeh::Polozky() {
  if (!pPolozky)
    pPolozky = std::make_unique<TSYS_DataSet>(&SYS_ConnectionForm->SQLConnect);
  return *pPolozky;
}

// Each call after the first empties the table, including for references handed out earlier, so
// call it once per document and pass the reference on.
TUCT_UctRiadky& TUCT_UctovanieBeh::Riadky() {
  if (!pRiadky)
    pRiadky = std::make_unique<TUCT_UctRiadky>(*this);
  else
    pRiadky->Vyprazdni();
  return *pRiadky;
}

// ---- the messages of a run whose commits travel with the next document's trip

void TUCT_UctovanieBeh::Zahaj(const QString& sStart) {
  if (hotovoCaka)
    sZahajenie = sStart;
  else
    SYS_Error->SetInfo(sStart);
}

void TUCT_UctovanieBeh::Hotovo(const QString& sHotovo, int& nUspesne) {
  // While the commit is still waiting, the document is neither reported nor counted, since it can
  // still fail.
  if (SYS_ConnectionForm->SQLConnect.CommitCaka()) {
    hotovoCaka = sHotovo;
    return;
  }
  SYS_Error->SetInfo(sHotovo);
  ++nUspesne;
}

std::function<void(const std::optional<EDatabase>&)> TUCT_UctovanieBeh::OdpovedCommitu(const QString& sChybaZapisu,
                                                                                      int& nUspesne) {
  // The callback holds this object and nUspesne by reference, so both must outlive the last
  // answer; sChybaZapisu is copied.
  return [this, sChybaZapisu, &nUspesne](const std::optional<EDatabase>& failure) {
    // Taken and cleared in one step, whatever the answer, so that a later Zahaj speaks at once
    // again.
    const std::optional<QString> hotovo = std::exchange(hotovoCaka, std::nullopt);
    if (!failure) {
      if (hotovo) {
        SYS_Error->SetInfo(*hotovo);
        ++nUspesne;
      }
    } else {
      const QString sChyba = sChybaZapisu.isEmpty() ? failure->Text() : FailText(sChybaZapisu, failure->Text());
      // The document running now is not the one that failed.
      if (SYS_ConnectionForm->SQLConnect.InTransaction())
        SYS_Error->SetFailOfEarlier(sChyba);
      else
        SYS_Error->SetFail(sChyba);
    }
    // Told after success and failure alike. For documents A and B: Hotovo(A) and Zahaj(B) are
    // held, then the answer tells A's outcome and only then B's start.
    if (!sZahajenie.isEmpty())
      SYS_Error->SetInfo(std::exchange(sZahajenie, QString()));
  };
}
