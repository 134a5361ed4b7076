/*
 * Seeds a client and a chain of linked sales documents by direct SQL, so no form computes or
 * checks the amounts and they have to agree by hand. Each record first gets its number from
 * Zaznam, and the detail rows are then stored under it. The numbers are passed on in order: the
 * advance invoice goes to DanovyDoklad, the tax document to Zaloha and the advance to Faktura,
 * which also marks that advance as drawn. All share the partner, currency and VAT code that the
 * constructor stores in the members.
 */
#include "accounting/documents/VymenaClient.h"

#include "system/core/runtime/SYS_Global.h"

namespace {
// Reads the literals as UTF-8, which the Slovak letters in the names and texts need.
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TVymenaKlient::TVymenaKlient(const QString& sPartner, const QString& sIco) {
  // The June date agrees with the tax period '006' set below and with the June dates of the
  // documents.
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  s.OtvorenyRokSModulom();
  // An UPDATE changes nothing when its row is absent, so the year 2026 is opened before these run.
  s.AsOwner(S("UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2026;"
              "UPDATE ksz.lokal_param SET mesacny_platca = 'A', danove_obdobie = '006' WHERE rok = 2026"));
  // Inserts the company row of 2026 or overwrites the one already there, so the given ico holds
  // either way.
  s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, ico, dic, icdph) VALUES (2026, 'Vzorová firma s.r.o.', :ico, "
                 "'2020123456', 'SK2020123456') ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov, "
                 "ico = excluded.ico, dic = excluded.dic, icdph = excluded.icdph"),
               {{S("ico"), sIco}});
  nEUR = SYS_Global->GetHlavnaMenaID();
  nKod = Zaznam(26, S("920"));
  s.owner.Exec(S("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VYS')"), {{S("c"), nKod}});
  // The name contains &, < and >, which have to be escaped wherever it is written into XML.
  nPartner = Zaznam(11, sPartner, S("Alfa & <Beta>"));
  s.owner.Exec(S("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, adresa, obec, psc) "
                 "VALUES (:p, 'Alfa', '11111111', '2021111111', 'Dlhá 5', 'Trnava', '91701')"),
               {{S("p"), nPartner}});
}

// Adds the register row and returns the number the database gave it. An empty name falls back to
// the reference, so Zaznam(26, "920") is also named 920.
int TVymenaKlient::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov) {
  return s.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
               "VALUES (:zlozka, 2026, :refer, :nazov, localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("refer"), sRefer}, {S("nazov"), sNazov.isEmpty() ? sRefer : sNazov}})
      .toInt();
}

int TVymenaKlient::ZalohovaFaktura() {
  const int n = Zaznam(nZlozkaZalFaktur, S("ZF1"), S("Záloha na tovar"));
  // The invoice is stored as fully paid: its total is 1000 and its unpaid amounts are 0.
  s.owner.Exec(S("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, stav, partner, parznak, d_dodania, "
                 "d_vyhotovenia, d_evidencie, d_splatnosti, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, "
                 "suma_cm, neuhr_suma, neuhr_suma_cm, datum_kurzu, kurz, mena, pocet_meny, p_ico, p_nazov, datum_kv, "
                 "opravny, dodatocne_kv, dph_po_platbe) VALUES (:c, 'Z', 'Z', :p, '2026060001', '2026-06-10', "
                 "'2026-06-10', '2026-06-10', '2026-06-24', 1000, 1000, 0, 0, 1000, 1000, 0, 0, '2026-06-10', 1, :m, 1, "
                 "'11111111', 'Alfa & <Beta>', '2026-06-30', 'N', 'N', 'N')"),
               {{S("c"), n}, {S("p"), nPartner}, {S("m"), nEUR}});
  // The line has no VAT code; the VAT of the advance appears only on the tax document. Its text
  // holds double quotes.
  s.owner.Exec(S("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, mj, mnozstvo, jedn_cena, "
                 "jedn_cena_cm, suma_r, suma_r_cm) VALUES (:c, 1, 'Záloha \"A\" na tovar', 'ks', 1, 1000, 1000, "
                 "1000, 1000)"),
               {{S("c"), n}});
  return n;
}

int TVymenaKlient::Zaloha(int nDanDoklad) {
  const int n = Zaznam(nZlozkaZaloh, S("Z0001"));
  // A tax document number of 0 leaves the link, the VAT and the VAT code NULL together. With a
  // number such as 57 the row gets dan_doklad 57, VAT 186.99 and nKod. Nothing is drawn yet in
  // either case.
  s.owner.Exec(S("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, datum_kurzu, suma, "
                 "suma_cm, suma_cerp, suma_cerp_cm, kurz, pocet_meny, dan_doklad, suma_dph, suma_dph_cerp, sadzba) "
                 "VALUES (:c, 'I', :p, '2026060001', '2026-06-10', :m, '2026-06-10', 1000, 1000, 0, 0, 1, 1, nullif(:d::integer, 0), "
                 "CASE WHEN :d::integer > 0 THEN 186.99 END, 0, CASE WHEN :d::integer > 0 THEN :k::integer END)"),
               {{S("c"), n}, {S("p"), nPartner}, {S("m"), nEUR}, {S("d"), nDanDoklad}, {S("k"), nKod}});
  return n;
}

int TVymenaKlient::DanovyDoklad(int nZalFaktura) {
  const int n = Zaznam(nZlozkaDanovych, S("DD1"), S("Daňový doklad k zálohe"));
  // The 1000 is split at 23 %: 1000 / 1.23 gives the base 813.01 and the remaining 186.99 is VAT.
  // The same split is repeated in the line and in the VAT record below, so the three must change
  // together.
  s.owner.Exec(S("INSERT INTO ksz.preddavky_hlavicka (cislo_subjektu, stav, typ, partner, parznak, mena, datum_kurzu, "
                 "kurz, pocet_meny, d_dodania, d_vyhotovenia, d_evidencie, zaklad, dph, zaklad_cm, dph_cm, suma, "
                 "suma_cm, zal_faktura, kod_kv, dodatocne_kv) VALUES (:c, 'R', 'I', :p, '2026060001', :m, "
                 "'2026-06-10', 1, 1, '2026-06-10', '2026-06-10', '2026-06-10', 813.01, 186.99, 813.01, 186.99, 1000, "
                 "1000, :f, 'A1', 'N')"),
               {{S("c"), n}, {S("p"), nPartner}, {S("m"), nEUR}, {S("f"), nZalFaktura}});
  // This line's amount of 1000 includes the VAT, unlike the invoice lines in Faktura, which hold
  // the base alone.
  s.owner.Exec(S("INSERT INTO ksz.preddavky_polozka (cislo_subjektu, riadok, text_r, sadzba, merna_jednotka, mnozstvo, "
                 "jedn_cena, jedn_cena_cm, suma_r, suma_r_cm, dph, dph_cm) VALUES (:c, 1, 'Prijatá záloha', :k, 'ks', "
                 "1, 1000, 1000, 1000, 1000, 186.99, 186.99)"),
               {{S("c"), n}, {S("k"), nKod}});
  // The VAT record has a register number of its own and points back to the document through
  // prv_doklad and prv_riadok.
  const int nDPH = Zaznam(25, S("00000001"));
  s.owner.Exec(S("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, zaklad_cm, "
                 "dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) VALUES (:d, :c, 1, '2026-06-10', 813.01, "
                 "186.99, 813.01, 186.99, '006', 2026, 'N', 'N', 'VYS')"),
               {{S("d"), nDPH}, {S("c"), n}});
  return n;
}

int TVymenaKlient::Faktura(int nZaloha) {
  const int n = Zaznam(nZlozkaFaktur, S("FV1"), S("Predaj tovaru"));
  // The goods cost 2000 plus 460 VAT, 2460 together; less the advance of 1000, 1460 remains and is
  // wholly unpaid.
  s.owner.Exec(S("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, stav, partner, parznak, d_dodania, "
                 "d_vyhotovenia, d_evidencie, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
                 "neuhr_suma, neuhr_suma_cm, datum_kurzu, kurz, mena, pocet_meny, p_ico, p_nazov, opravny, kod_kv, "
                 "datum_kv, dodatocne_kv, dph_po_platbe) VALUES (:c, 'F', 'R', :p, '2026060002', '2026-06-12', "
                 "'2026-06-12', '2026-06-12', 2460, 2460, -1000, -1000, 1460, 1460, 1460, 1460, '2026-06-12', 1, :m, "
                 "1, '11111111', 'Alfa & <Beta>', 'N', 'A1', '2026-06-12', 'N', 'N')"),
               {{S("c"), n}, {S("p"), nPartner}, {S("m"), nEUR}});
  s.owner.Exec(S("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, sadzba, mj, mnozstvo, jedn_cena, "
                 "jedn_cena_cm, suma_r, suma_r_cm, kod_kv) VALUES (:c, 1, 'Tovar', :k, 'ks', 2, 1000, 1000, 2000, 2000, "
                 "'A1'), (:c, 2, 'Čerpanie zálohy', :k, NULL, 0, 0, 0, -813.01, -813.01, NULL)"),
               {{S("c"), n}, {S("k"), nKod}});
  s.owner.Exec(S("UPDATE ksz.pohladavky_polozka SET zaloha = :z, zal_suma = -1000 WHERE cislo_subjektu = :c AND "
                 "riadok = 2"),
               {{S("c"), n}, {S("z"), nZaloha}});
  const int nDPH1 = Zaznam(25, S("00000002")), nDPH2 = Zaznam(25, S("00000003"));
  // One VAT record for each line; the drawing line's has negative amounts and cerpanie 'A', the
  // goods line's has 'N'.
  s.owner.Exec(S("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, zaklad_cm, "
                 "dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) VALUES (:d1, :c, 1, '2026-06-12', 2000, 460, "
                 "2000, 460, '006', 2026, 'N', 'N', 'VYS'), (:d2, :c, 2, '2026-06-12', -813.01, -186.99, -813.01, "
                 "-186.99, '006', 2026, 'N', 'A', 'VYS')"),
               {{S("d1"), nDPH1}, {S("d2"), nDPH2}, {S("c"), n}});
  // Sets the advance as drawn in full rather than adding to what was drawn before. The 186.99
  // equals the VAT that Zaloha stores when it is given a tax document.
  s.owner.Exec(S("UPDATE ksz.zalohy SET suma_cerp = 1000, suma_cerp_cm = 1000, suma_dph_cerp = 186.99 "
                 "WHERE cislo_subjektu = :z"),
               {{S("z"), nZaloha}});
  return n;
}

// Here the number is bound as :c, and a NULL result comes back as an empty string.
QString TVymenaKlient::Text(const QString& sSql, int nCislo) {
  const QVariant v = s.owner.Value(sSql, {{S("c"), nCislo}});
  return v.isNull() ? QString() : v.toString();
}
