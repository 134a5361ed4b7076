#pragma once
#include "BenchDatabase.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDate>

// A working session of the asset benches: the working year 2025 on 31 December, the
// asset year 2024 closed and 2025 open, no later year.
struct TMajetokBenchSession : TBenchSession {
  TMajetokBenchSession() {
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2025, 12, 31));
    owner.ExecScript(QStringLiteral(
        "DELETE FROM ksz.lokal_param WHERE rok = 2026; DELETE FROM ksz.uzavierky WHERE rok = 2026;"
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok) VALUES (2024, 'N', 'A', '0', 'A'), "
        "(2025, 'N', 'A', '0', 'N') ON CONFLICT (rok) DO UPDATE SET majetok = excluded.majetok"));
  }
  // The asset month sMesiac of 2025 open, its accounting depreciation sUctovny, the
  // year's tax depreciation not computed.
  void Stav(const char* sMesiac, const char* sUctovny) {
    owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, majetok_mesiac, uctovny_odpis, danovy_odpis) VALUES "
                              "(2025, :m, :u, 'N') ON CONFLICT (rok) DO UPDATE SET majetok_mesiac = "
                              "excluded.majetok_mesiac, uctovny_odpis = excluded.uctovny_odpis, danovy_odpis = 'N'"),
               {{QStringLiteral("m"), QString::fromLatin1(sMesiac)}, {QStringLiteral("u"), QString::fromLatin1(sUctovny)}});
  }
  // Department 01 of 2025, whose records post through the rules a bench gives it.
  int Odbor01() {
    return owner
        .Value(QStringLiteral("WITH o AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (503, 2025, '01', "
                              "'V') RETURNING cislo_subjektu) INSERT INTO ksz.maj_odbory (cislo_subjektu, prepojenie) "
                              "SELECT cislo_subjektu, 'X' FROM o RETURNING cislo_subjektu"))
        .toInt();
  }
};
