/*
 * Checks the lists that a newly created client database is filled with, from two sides. The first
 * test creates a database for 2026 and compares its delivered rows with expected texts, by plain
 * SQL over the owner's connection. The second spoils one place of a creation script at a time and
 * expects the creation to stop with an exact message. The rules meet: a gap between dated rates, a
 * forbidden code number or a second default code is looked for in the finished data and also
 * refused as a faulty row.
 */
#include "support/TestClientDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Brings the single value of a query to text, so that counts and lists joined by string_agg are
// compared in the same way.
QString Text(TSYS_Connection& c, const QString& sSql, const TSYS_Params& params = {}) {
  return c.Value(sSql, params).toString();
}

} // namespace

// What a new client is delivered with before its first document: each VAT code of
// the VAT records' kinds with its rate of the day and its VAT account, the proposed
// reverse-charge codes, the shared accounts of the first year on the delivered
// analytic accounts, the constant symbols, banks and tax offices.
TEST(CIS_DodaneZoznamy, WhatANewClientHolds) {
  // The year given here is the client's first year; the shared accounts below are looked up by the
  // same 2026, so the two have to change together.
  TTestClientDatabase db(2026);
  TSYS_Connection c(QStringLiteral("owner"));
  db.Connect(c, QStringLiteral("ksz"));

  // Finds the dated line of a code valid on :den, with both end days included and an empty
  // platnost_do meaning no end. Code 001 on 2024-12-31 gives "VST|20|343100", and one day later
  // "VST|23|343100". The cast to numeric(5,0) drops the decimals, so the expected texts hold whole
  // rates.
  const QString sSadzba = QStringLiteral(
      "SELECT h.strana || '|' || p.sadzba::numeric(5,0) || '|' || u.refer FROM ksz.kody_dph_hlavicka h "
      "JOIN ksz.subjekty k ON k.cislo_subjektu = h.cislo_subjektu JOIN ksz.kody_dph_polozka p ON p.cislo_subjektu = "
      "h.cislo_subjektu JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE k.refer = :kod AND h.systemovy = 'A' "
      "AND p.platnost_od <= :den AND (p.platnost_do IS NULL OR p.platnost_do >= :den)");
  // Codes whose rate changes are asked on both sides of the change: 002 gives 10 on the last day
  // of 2024 and 19 on the first day of 2025, so a line ending or starting a day off is caught. A
  // code such as 003 keeps 5 on distant days.
  struct TSadzba {
    const char* sKod;
    const char* sDen;
    // Side, rate and the analytic VAT account, in the order in which sSadzba joins them.
    const char* sVysledok;
  } const aSadzby[] = {
      {"001", "2024-12-31", "VST|20|343100"}, {"001", "2025-01-01", "VST|23|343100"},
      {"002", "2024-12-31", "VST|10|343100"}, {"002", "2025-01-01", "VST|19|343100"},
      {"003", "2016-01-01", "VST|5|343100"},  {"003", "2026-06-30", "VST|5|343100"},
      {"101", "2024-06-30", "VYS|20|343200"}, {"101", "2026-06-30", "VYS|23|343200"},
      {"102", "2025-01-01", "VYS|19|343200"}, {"103", "2025-01-01", "VYS|5|343200"},
      {"005", "2026-06-30", "VST|23|343100"}, {"006", "2026-06-30", "VST|23|343110"},
      {"106", "2026-06-30", "VYS|23|343210"}, {"007", "2024-06-30", "VST|20|343110"},
      {"107", "2026-06-30", "VYS|23|343210"}, {"008", "2026-06-30", "VST|23|343110"},
      {"108", "2026-06-30", "VYS|23|343210"}, {"010", "2026-06-30", "VST|0|343100"},
      {"011", "2026-06-30", "VST|0|343100"},  {"110", "2026-06-30", "VYS|0|343200"},
      {"111", "2026-06-30", "VYS|0|343200"},  {"112", "2026-06-30", "VYS|0|343200"},
      {"113", "2026-06-30", "VYS|0|343200"},  {"114", "2026-06-30", "VYS|0|343200"},
      {"115", "2026-06-30", "VYS|0|343200"},  {"004", "2024-12-31", "VST|20|343100"},
      {"004", "2026-06-30", "VST|23|343100"}, {"009", "2024-12-31", "VST|10|343100"},
      {"009", "2026-06-30", "VST|19|343100"}, {"015", "2026-06-30", "VST|5|343100"},
      {"013", "2026-06-30", "VST|23|343110"}, {"109", "2026-06-30", "VYS|23|343210"},
  };
  // The code and the day are printed after a mismatch, because the expected text alone is shared
  // by several rows.
  for (const TSadzba& s : aSadzby)
    EXPECT_EQ(Text(c, sSadzba, {{QStringLiteral("kod"), QString::fromLatin1(s.sKod)}, {QStringLiteral("den"), QDate::fromString(QString::fromLatin1(s.sDen), Qt::ISODate)}}),
              QString::fromLatin1(s.sVysledok))
        << s.sKod << " " << s.sDen;
  // The numbers that are never offered on documents belong to no delivered code.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 26 AND rtrim(refer) IN ('012', '116')")),
            QStringLiteral("0"));
  // A code's dated lines leave no day of a year without a rate.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT count(*) FROM ksz.kody_dph_hlavicka h WHERE NOT EXISTS (SELECT 1 FROM "
                                   "ksz.kody_dph_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu AND p.platnost_od "
                                   "<= DATE '2025-01-01' AND coalesce(p.platnost_do, DATE '2025-01-01') >= DATE '2025-01-01')")),
            QStringLiteral("0"));
  // The two letters are preddef and preddef_tuz. Each side has exactly one code for each flag: 007
  // and 107 carry the first, 008 and 108 the second. A further proposed code on either side would
  // lengthen the list and fail the comparison.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT string_agg(h.strana || ':' || k.refer || ':' || h.preddef || h.preddef_tuz, ',' "
                                   "ORDER BY k.refer) FROM ksz.kody_dph_hlavicka h JOIN ksz.subjekty k ON "
                                   "k.cislo_subjektu = h.cislo_subjektu WHERE 'A' IN (h.preddef, h.preddef_tuz)")),
            QStringLiteral("VST:007:AN,VST:008:NA,VYS:107:AN,VYS:108:NA"));

  // The accounts come in the order of the SELECT list, not sorted. 314001 and 324001 appear twice
  // because the advance columns and their _dph counterparts share an account. The joins are inner,
  // so a single column without a valid account removes the whole row and the result is empty
  // instead of shorter.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT concat_ws(',', o.refer, z.refer, d.refer, v.refer, pp.refer, pr.refer, ce.refer, "
                                   "vz.refer, ks.refer, kz.refer, pd.refer, rd.refer) FROM ksz.spolocne_ucty u "
                                   "JOIN ksz.subjekty o ON o.cislo_subjektu = u.ucet_odb "
                                   "JOIN ksz.subjekty z ON z.cislo_subjektu = u.ucet_zvlpoh "
                                   "JOIN ksz.subjekty d ON d.cislo_subjektu = u.ucet_dod "
                                   "JOIN ksz.subjekty v ON v.cislo_subjektu = u.ucet_zvlzav "
                                   "JOIN ksz.subjekty pp ON pp.cislo_subjektu = u.ucet_pospred "
                                   "JOIN ksz.subjekty pr ON pr.cislo_subjektu = u.ucet_pripred "
                                   "JOIN ksz.subjekty ce ON ce.cislo_subjektu = u.ucet_ces "
                                   "JOIN ksz.subjekty vz ON vz.cislo_subjektu = u.ucet_vnuzuc "
                                   "JOIN ksz.subjekty ks ON ks.cislo_subjektu = u.ucet_kurz_straty "
                                   "JOIN ksz.subjekty kz ON kz.cislo_subjektu = u.ucet_kurz_zisky "
                                   "JOIN ksz.subjekty pd ON pd.cislo_subjektu = u.ucet_pospred_dph "
                                   "JOIN ksz.subjekty rd ON rd.cislo_subjektu = u.ucet_pripred_dph WHERE u.rok = 2026")),
            QStringLiteral("311001,315001,321001,325001,314001,324001,261001,395001,563001,663001,314001,324001"));
  // Receivables and payables are kept per partner and pairing symbol, as their
  // synthetic accounts are open items; the others are not.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT string_agg(s.refer || r.p_partner || r.p_parznak || coalesce(r.saldokonto, ''), "
                                   "',' ORDER BY s.refer) FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s ON "
                                   "s.cislo_subjektu = r.cislo_subjektu WHERE s.refer IN ('311001', '321001', '324001', "
                                   "'343100', '602001')")),
            QStringLiteral("311001AAP,321001AAZ,324001AAZ,343100NN,602001NN"));

  // Returns those of the asked codes that the folder :z really holds, in ascending order. A
  // missing code shortens the result and one entered twice lengthens it.
  const QString sZoznam = QStringLiteral("SELECT string_agg(refer, ',' ORDER BY refer) FROM ksz.subjekty WHERE zlozka = :z "
                                         "AND refer = ANY (string_to_array(:r, ','))");
  // Serves as the question and as the expected answer, so it must stay in ascending order and
  // without spaces after the commas.
  const QString sSymboly = QStringLiteral("0008,0038,0058,0138,0168,0178,0308,0558,1148,3558");
  EXPECT_EQ(Text(c, sZoznam, {{QStringLiteral("z"), 6}, {QStringLiteral("r"), sSymboly}}), sSymboly);
  // The join requires the symbol's own row in ksz.konstantne_symboly beside its register row; a
  // symbol present only in the register would give an empty text.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT s.nazov FROM ksz.subjekty s JOIN ksz.konstantne_symboly k ON k.cislo_subjektu "
                                   "= s.cislo_subjektu WHERE s.refer = '0308'")),
            QStringLiteral("Platby za služby"));
  // Only these six banks are checked, so others may be delivered beside them. The code comes from
  // the register and the BIC from the bank's own table, which confirms that the two rows belong
  // together.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT string_agg(s.refer || ':' || b.swift, ',' ORDER BY s.refer) FROM ksz.subjekty s "
                                   "JOIN ksz.penazne_ustavy b ON b.cislo_subjektu = s.cislo_subjektu WHERE s.refer IN "
                                   "('0200', '0900', '1100', '7500', '8180', '8330')")),
            QStringLiteral("0200:SUBASKBX,0900:GIBASKBX,1100:TATRSKBX,7500:CEKOSKBX,8180:SPSRSKBA,8330:FIOZSKBA"));
  // Without a condition on the code this covers the complete list: a tenth office, or a changed
  // order of the codes, fails here. The last office has a name that differs from its town, which
  // shows that mesto is filled separately.
  EXPECT_EQ(Text(c, QStringLiteral("SELECT string_agg(s.nazov || '/' || d.mesto, ',' ORDER BY s.refer) FROM ksz.subjekty s "
                                   "JOIN ksz.danove_urady d ON d.cislo_subjektu = s.cislo_subjektu")),
            QStringLiteral("Daňový úrad Bratislava/Bratislava,Daňový úrad Trnava/Trnava,Daňový úrad Trenčín/Trenčín,"
                           "Daňový úrad Nitra/Nitra,Daňový úrad Žilina/Žilina,Daňový úrad Banská Bystrica/Banská Bystrica,"
                           "Daňový úrad Prešov/Prešov,Daňový úrad Košice/Košice,"
                           "Daňový úrad pre vybrané daňové subjekty/Bratislava"));
}

// A faulty row of a delivered list stops the creation of the client database before
// any row of the list is written, naming the list, the row and its code; nothing of
// the database's content is left.
TEST(CIS_DodaneZoznamy, FaultyRowStopsTheCreation) {
  // One fault per case: in the script starting with sSkript the text sFrom is replaced by sTo.
  // Moving the start of rate 19 from 2025-01-01 to 2025-02-01, for instance, leaves January 2025
  // uncovered, and the row that no longer follows on is the one reported.
  struct TCase {
    const char* sSkript;
    // Has to match the delivered script to the character, quotes and spaces included, so a change
    // of such a row must be repeated here.
    const char* sFrom;
    const char* sTo;
    // The row number counts within the named list, and the code in brackets is the one after the
    // replacement: 315001 rewritten to 311001 is reported as row 6 (311001). For a duplicate it is
    // the later row that is named. Inserting a row into a delivered list shifts the numbers of the
    // rows after it.
    const char* sMessage;
  } const aCases[] = {
      {"110_", "('311001', 'Odberatelia')", "('311001', ' ')",
       "Dodané analytické účty, riadok 4 (311001): chýba názov !"},
      {"110_", "('315001', ", "('311001', ", "Dodané analytické účty, riadok 6 (311001): kód je uvedený druhýkrát !"},
      {"110_", "('395001', ", "('999001', ",
       "Dodané analytické účty, riadok 14 (999001): syntetický účet 999... nie je v účtovom rozvrhu !"},
      {"110_", "('504001', ", "('50401', ", "Dodané analytické účty, riadok 16 (50401): kód nemá predpísaný tvar !"},
      {"120_", "('005', 'VST', '1', '343100'", "('005', 'VST', '1', '343900'",
       "Dodané kódy DPH, riadok 5 (005): účet DPH \"343900\" nie je analytický účet účtového rozvrhu !"},
      {"120_", "('108', 'VYS', '1', '343210', 'N', 'A'", "('108', 'VYS', '1', '343210', 'A', 'A'",
       "Dodané kódy DPH, riadok 18 (108): predvolený kód samozdanenia pre túto stranu už je uvedený !"},
      {"120_", "('110', 'VYS', '0'", "('110', 'VYX', '0'",
       "Dodané kódy DPH, riadok 19 (110): strana \"VYX\" nie je VST ani VYS !"},
      {"120_", "('015', 'VST', '3'", "('012', 'VST', '3'",
       "Dodané kódy DPH, riadok 12 (012): kód s týmto číslom sa na dokladoch neponúka, dodaný kód ho mať nesmie !"},
      {"120_", "('115', 'VYS', '0'", "('116', 'VYS', '0'",
       "Dodané kódy DPH, riadok 24 (116): kód s týmto číslom sa na dokladoch neponúka, dodaný kód ho mať nesmie !"},
      {"120_", "('2', 2, '2025-01-01', NULL, 19,", "('2', 2, '2025-02-01', NULL, 19,",
       "Dodané sadzby DPH, riadok 5 (druh 2): platnosť nenadväzuje na predchádzajúci riadok !"},
      {"130_", "('0308', 'Platby za služby')", "('308', 'Platby za služby')",
       "Dodané konštantné symboly, riadok 11 (308): kód nemá predpísaný tvar !"},
      {"130_", "('0558', 'Finančné platby ostatné')",
       "('0558', 'Finančné platby ostatné, ktoré nemajú vlastný konštantný symbol')",
       "Dodané konštantné symboly, riadok 12 (0558): názov je dlhší ako 50 znakov !"},
      {"130_", "('004', 'Daňový úrad Nitra', 'Nitra')", "('004', 'Daňový úrad Nitra', '')",
       "Dodané daňové úrady, riadok 4 (004): mesto chýba alebo je dlhšie ako 50 znakov !"},
      {"180_", "'TATRSKBX'", "'TATRSKB'",
       "Dodané peňažné ústavy, riadok 3 (1100): BIC \"TATRSKB\" nemá tvar slovenského BIC !"},
      {"160_", "('ucet_ces', '261001')", "('ucet_ces', '261...')",
       "Dodané spoločné účty, riadok 7 (ucet_ces): účet \"261...\" nie je analytický účet účtového rozvrhu !"},
      {"160_", "('ucet_vnuzuc', '395001')", "('ucet_odb', '395001')",
       "Dodané spoločné účty, riadok 8 (ucet_odb): stĺpec je uvedený druhýkrát !"},
  };
  for (const TCase& k : aCases) {
    // The replacement text identifies the case, since the script prefix is shared by many of them.
    SCOPED_TRACE(k.sTo);
    // The texts and the message contain Slovak letters and are read as UTF-8; the script prefix is
    // plain ASCII, for which Latin-1 gives the same result.
    TTestClientDatabase::ExpectCreationStops(QString::fromLatin1(k.sSkript), QString::fromUtf8(k.sFrom),
                                             QString::fromUtf8(k.sTo), QString::fromUtf8(k.sMessage));
  }
}
