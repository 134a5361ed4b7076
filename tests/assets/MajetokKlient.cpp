/*
 * Prepares a client for the asset tests and runs overview functions on it. The constructor sets
 * the working year and date, writes the year's rows, then the switches and the registers that
 * cards refer to. Cards are inserted directly into the tables, past the record classes, while
 * Funkcia goes through the real overview and its parameter dialog.
 */
#include "assets/MajetokKlient.h"

#include "support/FunctionLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>

TMajetokKlient::TMajetokKlient(const char* sMesiac, const char* sUctovny, const char* sDanovy) {
  SYS_Global->sRok = QStringLiteral("2025");
  SYS_Global->SetCurDate(QDate(2025, 12, 31));
  // No closing row of 2024: a year before the first reads as closed, as in a new
  // client's first year.
  s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, majetok) VALUES (2025, 'N', 'N') "
                           "ON CONFLICT (rok) DO UPDATE SET majetok = excluded.majetok;"
                           "INSERT INTO ksz.lokal_param (rok) VALUES (2024), (2025) ON CONFLICT DO NOTHING"));
  // Must follow the insert above, because Prepinace only updates the row of 2025 and would
  // otherwise change nothing.
  Prepinace(sMesiac, sUctovny, sDanovy);
  nU1 = Zaznam(3, QStringLiteral("U1"));
  nU2 = Zaznam(3, QStringLiteral("U2"));
  nO1 = Zaznam(4, QStringLiteral("O1"));
}

void TMajetokKlient::PredchadzajuciRokOtvoreny() {
  // A plain insert for a year the constructor leaves without a closing row; a second call would
  // meet the row already there.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, majetok) VALUES (2024, 'N', 'N')"));
}

void TMajetokKlient::Prepinace(const char* sMesiac, const char* sUctovny, const char* sDanovy) {
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET majetok_mesiac = :m, uctovny_odpis = :u, danovy_odpis = :d "
                              "WHERE rok = 2025"),
               {{QStringLiteral("m"), QString::fromLatin1(sMesiac)},
                {QStringLiteral("u"), QString::fromLatin1(sUctovny)},
                {QStringLiteral("d"), QString::fromLatin1(sDanovy)}});
}

int TMajetokKlient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:z, :r, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

int TMajetokKlient::Karta(const QString& sRefer, int nRok, const QList<std::pair<QString, QString>>& aStlpce) {
  const int n = Zaznam(508, sRefer, nRok);
  // The two lists run in parallel: the same index holds a column and its value.
  QStringList aMena{QStringLiteral("cislo_subjektu"), QStringLiteral("kusy"), QStringLiteral("zv_cena"),
                    QStringLiteral("d_uplatnit"), QStringLiteral("d_neupl_odp_pouzity"), QStringLiteral("stroj")};
  QStringList aHodnoty{QString::number(n), QStringLiteral("1"), QStringLiteral("'N'"), QStringLiteral("'A'"),
                       QStringLiteral("'N'"), QStringLiteral("-1")};
  for (const auto& [sStlpec, sHodnota] : aStlpce) {
    // A given column replaces its default instead of being added, since PostgreSQL refuses a
    // column named twice. With ("stroj", "NULL") the -1 is overwritten; ("d_vst_cena", "12000") is
    // appended to both lists.
    const qsizetype i = aMena.indexOf(sStlpec);
    if (i >= 0) {
      aHodnoty[i] = sHodnota;
    } else {
      aMena << sStlpec;
      aHodnoty << sHodnota;
    }
  }
  // Values enter the statement as SQL text, so a string must bring its own quotes, as in "'S'".
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_karty (%1) VALUES (%2)")
                   .arg(aMena.join(QLatin1Char(',')), aHodnoty.join(QLatin1Char(','))));
  return n;
}

QString TMajetokKlient::Text(const QString& sSql, int nKarta) {
  return s.owner.Value(sSql, {{QStringLiteral("k"), nKarta}}).toString();
}

QString TMajetokKlient::Funkcia(TClientSession& s, int nTrieda, int nFunkcia, const QList<int>& aSubjekty,
                                const std::function<void(TFNC_ParamForm&)>& fDialog) {
  std::unique_ptr<TSYS_PrehladGridForm> p;
  // An overview without a parameter dialog counts as a failure too. Whatever was created is freed
  // before the messages are returned.
  if (!CreateFunkcia(nTrieda, nFunkcia, p, nTrieda) || !p || !p->frmParam) {
    FreeFunkcia(p);
    return s.Messages();
  }
  // The marked records are set on the overview before the dialog is initialised and the function
  // runs.
  p->aSubjekty = aSubjekty;
  p->nPocetSub = int(aSubjekty.size());
  QString sLog;
  if (!p->frmParam->FInit(aSubjekty)) {
    sLog = s.Messages();
  } else {
    // The caller's changes come after FInit, on an initialised dialog, and before the run that
    // uses them.
    if (fDialog)
      fDialog(*p->frmParam);
    sLog = BehFunkcie(*p);
  }
  // Reached whether the dialog refused or the function ran; the result is already held in sLog.
  FreeFunkcia(p);
  return sLog;
}
