/*
 * Writes a consistent set of accounting rows by direct SQL, so that stored invoices exist without
 * going through the invoice form or record. The constructor first lays down the VAT code, the
 * template and the year's accounts, whose numbers the later inserts refer to. An advance is then
 * written before the invoice that draws it, since the invoice line needs its number. While an
 * invoice's lines are written, their VAT records and the drawn sums of the advances are updated
 * along with them, and the running totals end in the header.
 */
#include "EZavUlozeneClient.h"

#include "system/data/connection/SYS_Connection.h"

TEZavUlozeneClient::TEZavUlozeneClient(bool bPrvyRok) : t(bPrvyRok) {
  TSYS_Connection& o = t.s.owner;
  // Ucet works through t alone, which the initializer list has already built, so it can be called
  // before the other members are set.
  const int nUcetDPH = Ucet("343010");
  nKodVstup = t.Zaznam(26, QStringLiteral("020"));
  o.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
         {{QStringLiteral("c"), nKodVstup}});
  o.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                        "VALUES (:c, 1, '2025-01-01', 20, :u)"),
         {{QStringLiteral("c"), nKodVstup}, {QStringLiteral("u"), nUcetDPH}});
  nKontacia = t.Zaznam(18, QStringLiteral("K501"));
  o.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"), {{QStringLiteral("k"), nKontacia}});
  o.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
         {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), Ucet("501001")}});
  nDod = Ucet("321001", true);
  nPospred = Ucet("314001", true);
  nPospredDPH = Ucet("314002", true);
  nStraty = Ucet("563001");
  nZisky = Ucet("663001");
  nUtvarKurz = t.Zaznam(3, QStringLiteral("KURZ"));
  nOkruhKurz = t.Zaznam(4, QStringLiteral("KURZ"));
  // This is an UPDATE, so the row for 2026 must already be there; without one the accounts would
  // silently stay unset.
  o.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_dod = :d, ucet_pospred = :p, ucet_pospred_dph = :pd, "
                        "ucet_kurz_straty = :s, ucet_kurz_zisky = :z, utvar_kurz = :ut, okruh_kurz = :ok WHERE rok = 2026"),
         {{QStringLiteral("d"), nDod},
          {QStringLiteral("p"), nPospred},
          {QStringLiteral("pd"), nPospredDPH},
          {QStringLiteral("s"), nStraty},
          {QStringLiteral("z"), nZisky},
          {QStringLiteral("ut"), nUtvarKurz},
          {QStringLiteral("ok"), nOkruhKurz}});
}

int TEZavUlozeneClient::Ucet(const char* sRefer, bool bPartner) {
  const int n = t.s.Ucet(QString::fromLatin1(sRefer), 2025);
  // Without bPartner the account keeps the flags it was created with; nothing is switched off.
  if (bPartner)
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_parznak = 'A' WHERE cislo_subjektu = :u"),
                   {{QStringLiteral("u"), n}});
  return n;
}

void TEZavUlozeneClient::Rok(const char* sStlpec, const char* sHodnota) {
  // A column name cannot be a bound parameter, so it goes into the statement's text and must be a
  // plain column of the table. The value is bound, and a null pointer writes NULL, which differs
  // from an empty string.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET %1 = :v WHERE rok = 2026").arg(QLatin1String(sStlpec)),
                 {{QStringLiteral("v"), sHodnota ? QVariant(QString::fromLatin1(sHodnota)) : QVariant()}});
}

int TEZavUlozeneClient::Zaloha(const char* sSuma, bool bDPH) {
  // The counter is shared with Faktura, which keeps references distinct but leaves gaps: an
  // advance made first is ZP1 and the invoice after it DF000002.
  const int n = t.Zaznam(29, QStringLiteral("ZP%1").arg(++nFaktur));
  const Currency nSuma(QString::fromLatin1(sSuma));
  // The advance's sum includes VAT, so at 20 % its VAT part is one sixth: 120 gives 20. The rate
  // is 1, so the same value serves as the euro and the currency amount.
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, datum_kurzu, "
                                "kurz, pocet_meny, suma, suma_cm, suma_cerp, suma_cerp_cm, suma_dph, suma_dph_cerp, sadzba) "
                                "VALUES (:z, 'U', :p, 'Z001', '2026-03-01', :m, '2026-03-01', 1, 1, :s, :s, 0, 0, :dph, 0, :k)"),
                 {{QStringLiteral("z"), n},
                  {QStringLiteral("p"), t.nPartner},
                  {QStringLiteral("m"), t.nEUR},
                  {QStringLiteral("s"), CurrVar(nSuma)},
                  {QStringLiteral("dph"), CurrVar(bDPH ? (nSuma / Currency(6)).RoundHalfUp(2) : Currency())},
                  {QStringLiteral("k"), bDPH ? QVariant(nKodVstup) : QVariant()}});
  return n;
}

void TEZavUlozeneClient::ZaznamDPH(int nDoklad, int nRiadok, const Currency& nZaklad, const Currency& nDPH, bool bCerpanie) {
  // The adjusted VAT equals the VAT itself, and the currency columns repeat the euro ones. The
  // caller passes amounts already signed, negative for a drawing.
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, "
                                "upr_dph, zaklad_cm, dph_cm, upr_dph_cm, dph_mesiac, dph_rok, cerpanie, strana) "
                                "VALUES (:c, :d, :r, '2026-06-10', :z, :v, :v, :z, :v, :v, '006', 2026, :cerp, 'VST')"),
                 {{QStringLiteral("c"), t.Zaznam(25, QStringLiteral("DPH%1-%2").arg(nDoklad).arg(nRiadok))},
                  {QStringLiteral("d"), nDoklad},
                  {QStringLiteral("r"), nRiadok},
                  {QStringLiteral("z"), CurrVar(nZaklad)},
                  {QStringLiteral("v"), CurrVar(nDPH)},
                  {QStringLiteral("cerp"), bCerpanie ? QStringLiteral("A") : QStringLiteral("N")}});
}

int TEZavUlozeneClient::Faktura(const char* sSymbol, const QList<TRiadok>& aRiadky, int nUcetFaktury) {
  TSYS_Connection& o = t.s.owner;
  const int n = t.Zaznam(nZlozka, QStringLiteral("DF%1").arg(++nFaktur, 6, 10, QLatin1Char('0')));
  o.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = 'Nákup tovaru' WHERE cislo_subjektu = :d"), {{QStringLiteral("d"), n}});
  Currency nFakt, nZal;
  int nRiadok = 0;
  for (const TRiadok& r : aRiadky) {
    ++nRiadok;
    const Currency nSuma(QString::fromLatin1(r.sSuma));
    const bool bCerpa = r.nZaloha > 0;
    // A drawing reduces what is owed, so the positive sum given for it is stored negative on the
    // line.
    const Currency nSumaR = bCerpa ? -nSuma : nSuma;
    // An ordinary line carries the template and leaves the advance and its drawn sum NULL; a
    // drawing line does the reverse. The residue of rates is stored as given and enters none of
    // the totals below.
    o.Exec(QStringLiteral("INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, text_r, sadzba, odsek, kontacia, zaloha, "
                          "suma_r, suma_r_cm, zal_suma, zal_rozdiel) VALUES (:d, :r, 'Tovar', :k, :o, :kont, :z, :s, :s, "
                          ":zs, :roz)"),
           {{QStringLiteral("d"), n},
            {QStringLiteral("r"), nRiadok},
            {QStringLiteral("k"), r.bDPH ? QVariant(nKodVstup) : QVariant()},
            {QStringLiteral("o"), r.bDPH ? QVariant(QStringLiteral("1")) : QVariant()},
            {QStringLiteral("kont"), bCerpa ? QVariant() : QVariant(nKontacia)},
            {QStringLiteral("z"), bCerpa ? QVariant(r.nZaloha) : QVariant()},
            {QStringLiteral("s"), CurrVar(nSumaR)},
            {QStringLiteral("zs"), bCerpa ? CurrVar(nSumaR) : QVariant()},
            {QStringLiteral("roz"), CurrVar(Currency(QString::fromLatin1(r.sRozdiel)))}});
    if (bCerpa) {
      nZal += nSumaR;
      // The drawn sum includes VAT, unlike an ordinary line's: drawing 60 gives VAT 10 and base
      // 50, recorded as -50 and -10. Rounding is done on the positive sum and the base is the
      // remainder, so the two parts add up exactly to the drawing.
      const Currency nDPH = r.bDPH ? (nSuma / Currency(6)).RoundHalfUp(2) : Currency();
      if (r.bDPH)
        ZaznamDPH(n, nRiadok, -(nSuma - nDPH), -nDPH, true);
      // The advance counts its drawn sums as positive, so nSuma is added here and not the negated
      // nSumaR. Several lines may draw the same advance, as each adds to what is already there.
      o.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = suma_cerp + :s, suma_cerp_cm = suma_cerp_cm + :s, "
                            "suma_dph_cerp = suma_dph_cerp + :v WHERE cislo_subjektu = :z"),
             {{QStringLiteral("s"), CurrVar(nSuma)}, {QStringLiteral("v"), CurrVar(nDPH)}, {QStringLiteral("z"), r.nZaloha}});
    } else if (r.bDPH) {
      // VAT is rounded line by line before it is added, so the header agrees with the sum of the
      // VAT records. Three lines of 0.33 give 0.07 each, 0.21 together, where 0.99 at once would
      // give 0.20.
      const Currency nDPH = (nSuma * Currency(QStringLiteral("0.2"))).RoundHalfUp(2);
      ZaznamDPH(n, nRiadok, nSuma, nDPH, false);
      nFakt += nSuma + nDPH;
    } else {
      nFakt += nSuma;
    }
  }
  // nZal is already negative, so adding it subtracts the drawings: a line of 100 with VAT gives
  // 120, a drawing of 60 gives -60, and 60 remains to be paid.
  const Currency nCelkom = nFakt + nZal;
  // The header comes last because its sums are known only after the loop. The unpaid sum starts
  // equal to the total, as no payment has been made. With no lines every sum is zero.
  o.Exec(QStringLiteral("INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, typ, partner, parznak, d_vyhotovenia, d_dodania, "
                        "d_evidencie, d_splatnosti, stav, mena, kurz, pocet_meny, datum_kurzu, fakt_suma, fakt_suma_cm, "
                        "zaloha_suma, zaloha_suma_cm, suma, suma_cm, neuhr_suma, neuhr_suma_cm, uhrada_dph, uhrada_dph_cm, "
                        "opravny, ucet_faktury, dodatocne_kv, dph_po_platbe, nevymahatelna_pohladavka) "
                        "VALUES (:d, 'F', :p, :vs, '2026-06-08', '2026-06-05', '2026-06-10', '2026-06-22', 'Z', :m, 1, 1, "
                        "'2026-06-08', :f, :f, :z, :z, :c, :c, :c, :c, 0, 0, 'N', :u, 'N', 'N', 'N')"),
         {{QStringLiteral("d"), n},
          {QStringLiteral("p"), t.nPartner},
          {QStringLiteral("vs"), QString::fromLatin1(sSymbol)},
          {QStringLiteral("m"), t.nEUR},
          {QStringLiteral("f"), CurrVar(nFakt)},
          {QStringLiteral("z"), CurrVar(nZal)},
          {QStringLiteral("c"), CurrVar(nCelkom)},
          {QStringLiteral("u"), nUcetFaktury > 0 ? QVariant(nUcetFaktury) : QVariant()}});
  return n;
}
