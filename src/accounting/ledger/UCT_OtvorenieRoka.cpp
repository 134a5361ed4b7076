#include "accounting/ledger/UCT_OtvorenieRoka.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QHash>
#include <QStringList>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

int Rok() { return SYS_Global->sRok.toInt(); }

QString Otvoreny(int nNovy) { return QStringLiteral("Rok %1 je už otvorený !").arg(nNovy); }

bool JeOtvoreny(int nNovy) {
  return Work().Value(QStringLiteral("SELECT count(*) FROM ksz.uzavierky WHERE rok = :rok"),
                      {{QStringLiteral("rok"), nNovy}}).toInt() > 0;
}

// Inserts the row of year nNovy of sTabulka as a copy of the working year's row:
// the columns the database's catalogue lists for the table (so columns that later
// subsystems add come along without a change here), each copied unless aPevne
// gives its value as an expression over the source row. The key rok is replaced,
// the row version ts is the trigger's. No source row: nothing is inserted.
void KopirujRok(const QString& sTabulka, int nNovy, const QHash<QString, QString>& aPevne = {}) {
  QStringList aCiel{QStringLiteral("rok")}, aZdroj{QStringLiteral(":novy")};
  for (const TSYS_KatalogTabulky::TStlpec& st : TSYS_KatalogTabulky::Nacitaj(Work(), sTabulka).aStlpce) {
    if (st.sNazov == QLatin1String("rok") || st.sNazov == QLatin1String("ts"))
      continue;
    aCiel << CheckedIdentifier(st.sNazov);
    aZdroj << aPevne.value(st.sNazov, aCiel.last());
  }
  Work().Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rok = :rok")
                  .arg(CheckedIdentifier(sTabulka), aCiel.join(QStringLiteral(", ")), aZdroj.join(QStringLiteral(", "))),
              {{QStringLiteral("novy"), nNovy}, {QStringLiteral("rok"), Rok()}});
}

// The new year starts in its first VAT period, without an accounting month, in the
// first asset and payroll month and without depreciation runs.
const QHash<QString, QString> aNovyRokParam{
    {QStringLiteral("danove_obdobie"), QStringLiteral("CASE WHEN mesacny_platca = 'A' THEN '001' ELSE '101' END")},
    {QStringLiteral("uctovny_mesiac"), QStringLiteral("'0'")},
    {QStringLiteral("majetok_mesiac"), QStringLiteral("'1'")},
    {QStringLiteral("mzdy_mesiac"), QStringLiteral("'1'")},
    {QStringLiteral("uctovny_odpis"), QStringLiteral("'N'")},
    {QStringLiteral("danovy_odpis"), QStringLiteral("'N'")}};

void Otvor(int nNovy) {
  SYS_Error->SetInfo(QStringLiteral("Zahájenie otvorenia nového účtovného roka ..."));
  // Every year row is locked before anything of it is read: the opening waits for
  // running saves and closing steps, and a second opening waits for this one and
  // then finds the year below.
  Work().Exec(QStringLiteral("SELECT rok FROM ksz.uzavierky FOR UPDATE"));
  Work().Exec(QStringLiteral("SELECT rok FROM ksz.lokal_param FOR UPDATE"));
  if (JeOtvoreny(nNovy))
    throw EKolmar(Otvoreny(nNovy));
  const TSYS_Teplomer teplomer(QStringLiteral("Otvorenie nového roka ..."));
  teplomer.Pozicia(20);
  // All company data: the card's columns as the database has them.
  KopirujRok(QStringLiteral("ksz.firma"), nNovy);
  teplomer.Pozicia(40);
  KopirujRok(QStringLiteral("ksz.lokal_param"), nNovy, aNovyRokParam);
  teplomer.Pozicia(60);
  KopirujRok(QStringLiteral("ksz.spolocne_ucty"), nNovy);
  teplomer.Pozicia(80);
  // One row whenever the working year has its parameters, with or without an
  // opening state of its own.
  Work().Exec(QStringLiteral("INSERT INTO ksz.ju_pocstav (rok, uplatnit_odp) SELECT :novy, j.uplatnit_odp "
                             "FROM ksz.lokal_param l LEFT JOIN ksz.ju_pocstav j ON j.rok = l.rok WHERE l.rok = :rok"),
              {{QStringLiteral("novy"), nNovy}, {QStringLiteral("rok"), Rok()}});
  teplomer.Pozicia(100);
  Work().Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
                             "VALUES (:novy, 'N', 'A', '1', 'N', '2', 'N')"),
              {{QStringLiteral("novy"), nNovy}});
  SYS_Error->SetInfo(QStringLiteral("Otvorenie nového roka %1 bolo úspešne vykonané !").arg(nNovy));
}

} // namespace

bool MozeOtvoritRok() {
  const int nNovy = Rok() + 1;
  try {
    if (!JeOtvoreny(nNovy))
      return true;
    SYS_Error->SetFail(Otvoreny(nNovy));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
  }
  return false;
}

bool OtvorNovyRok() {
  const int nNovy = Rok() + 1;
  const TSYS_WaitCursor cursor;
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                                        [&] { Otvor(nNovy); });
  if (!bOk) {
    SYS_Error->SetFail(QStringLiteral("Otvorenie nového roka %1 nebolo úspešné !").arg(nNovy));
    return false;
  }
  // Told only once the new year is committed: inside a caller's transaction it is
  // not yet, and the caller's own end decides.
  if (SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->ResetRok();
  return true;
}
