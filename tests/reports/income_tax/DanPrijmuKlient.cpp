/*
 * Prepares a client for tests of the income tax return dialog: the constructor installs its own
 * report host and creates the journal kinds, Rok and Dennik fill a year's data, Dialog opens the
 * form and Potvrd steps through its rows. Report host, working year and working date are global,
 * so the destructor puts back the values saved at construction.
 */
#include "reports/income_tax/DanPrijmuKlient.h"

#include "reports/income_tax/REP_JUDanPrijmuForm.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QDir>

TDanPrijmuKlient::TDanPrijmuKlient()
    : pOldHost(SYS_ReportForm), sOldRok(SYS_Global->sRok), dOldCurDate(SYS_Global->GetCurDate()) {
  SYS_ReportForm = &host;
  SablonyZostav(home, QStringLiteral("frx_ju_danzprijmu.xml"));
  QDir().mkpath(home.File(QStringLiteral("XML")));
  const auto Druh = [this](int nZlozka, const char* sKod, const char* sTyp) {
    const int n = f.Druh(nZlozka, QLatin1String(sKod), QStringLiteral("01"));
    // An empty sTyp, as for P6 and V6, is stored as SQL NULL.
    f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET paragraf = '06', dp_typ = :t WHERE cislo_subjektu = :n"),
                   {{QStringLiteral("t"), *sTyp ? QVariant(QLatin1String(sTyp)) : QVariant()}, {QStringLiteral("n"), n}});
    return n;
  };
  nP6 = Druh(50, "P6", "");
  nV6 = Druh(51, "V6", "");
  nSP = Druh(51, "SP", "S");
  nZP = Druh(51, "ZP", "Z");
}

TDanPrijmuKlient::~TDanPrijmuKlient() {
  // This body runs before the members are destroyed, so the global never points to a dead host.
  SYS_ReportForm = pOldHost;
  SYS_Global->sRok = sOldRok;
  SYS_Global->SetCurDate(dOldCurDate);
}

void TDanPrijmuKlient::Dennik(int nRok, const QString& sPrijmy, const QString& sVydavky, const QString& sSP,
                              const QString& sZP) {
  const QDate d(nRok, 3, 15);
  f.Riadok(nRok, d, nP6, QStringLiteral("pcel=") + sPrijmy);
  f.Riadok(nRok, d, nV6, QStringLiteral("vcel=") + sVydavky);
  f.Riadok(nRok, d, nSP, QStringLiteral("vcel=") + sSP);
  f.Riadok(nRok, d, nZP, QStringLiteral("vcel=") + sZP);
}

std::unique_ptr<TREP_JUDanPrijmuForm> TDanPrijmuKlient::Dialog(int nRok, bool* bInit) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->SetCurDate(QDate(nRok, 12, 31));
  auto p = std::make_unique<TREP_JUDanPrijmuForm>();
  p->FormCreate();
  const bool b = p->FInit(51, 53);
  if (bInit)
    *bInit = b;
  p->VFocus();
  return p;
}

QString TDanPrijmuKlient::Ulozene(int nRok) {
  // concat_ws skips NULL together with its separator, so each amount is coalesced to '' to keep
  // its position: odp 12.50 with the other amounts NULL and the part claimed gives "12.5|||||A".
  return f.s.owner
      .Value(QStringLiteral("SELECT concat_ws('|', coalesce(trim_scale(odp)::text, ''), coalesce(trim_scale(odp2)::text, ''), "
                            "coalesce(trim_scale(danbon)::text, ''), coalesce(trim_scale(preddavky)::text, ''), "
                            "coalesce(trim_scale(zalohy)::text, ''), uplatnit_odp) FROM ksz.ju_pocstav WHERE rok = :r"),
             {{QStringLiteral("r"), nRok}})
      .toString();
}

void TDanPrijmuKlient::Rok(int nRok) {
  const TSYS_Params r{{QStringLiteral("r"), nRok}};
  f.s.owner.Exec(QStringLiteral("DELETE FROM ksz.firma WHERE rok = :r"), r);
  // The copy lets rok change before the insert without listing the columns. nRok must not be 2025,
  // whose rows the delete above would already have removed.
  f.s.owner.Exec(QStringLiteral("CREATE TEMP TABLE firma_roku AS SELECT * FROM ksz.firma WHERE rok = 2025"));
  f.s.owner.Exec(QStringLiteral("UPDATE firma_roku SET rok = :r"), r);
  f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.firma SELECT * FROM firma_roku"));
  // Dropped so that the next call on this session can create it again.
  f.s.owner.Exec(QStringLiteral("DROP TABLE firma_roku"));
  f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_pocstav (rok, uplatnit_odp) VALUES (:r, 'A') "
                                "ON CONFLICT (rok) DO UPDATE SET uplatnit_odp = 'A'"),
                 r);
}

void TDanPrijmuKlient::Potvrd(TREP_JUDanPrijmuForm& d, const QList<std::pair<TSYS_CurrencyEdit*, const char*>>& aHodnoty) {
  for (TSYS_CurrencyEdit* p : {d.NParagraf6, d.NParagraf7, d.NParagraf8, d.NParagraf12, d.NUpStrata, d.NParagraf5, d.NOdp,
                               d.NOdp2, d.NUlv, d.NPred, d.NZraz, d.NZal}) {
    // An edit outside the list above is ignored; for one given twice the last value stays.
    for (const auto& [pEdit, sHodnota] : aHodnoty)
      if (pEdit == p)
        p->SetValue(Currency(QString::fromLatin1(sHodnota)));
    // Declared anew for each row, so a handler that changes the key cannot affect the next one.
    int nKey = 13;
    d.KeyDown(p, nKey);
  }
}
