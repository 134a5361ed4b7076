/*
 * Sets up a firm, partners, documents and VAT records in the tables, runs the function that puts a
 * document into the EC sales list, and reads the resulting lines back. The constructor must have
 * created the folders and the default partner before a document method is used. Faktura,
 * Pokladnicny and Preddavok return the record number that DPH, Riadok, Riadky and Funkcia52 take.
 * Funkcia52 fills the dialog's parameters itself, so no user input is needed.
 */
#include "vat/SuhrnnyClient.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/FNC_SuhrnnyVykazForm.h"
#include "vat/UCT_SuhrnnyPrehlad.h"

namespace {

// Literals here hold Slovak letters, as in 'Šancová', which a Latin-1 conversion would garble.
QString S(const char* s) { return QString::fromUtf8(s); }

// The folders of the fixture's cash documents and advance tax documents.
constexpr int nZlozkaPokladne = 9350, nZlozkaPreddavkov = 9351, nZlozkaFaktur = 30, nZlozkaPartnerov = 11;

} // namespace

TSuhrnnyClient::TSuhrnnyClient() {
  SYS_Global->SetCurDate(QDate(2026, 5, 14));
  // If the firm's row for 2026 already exists, only its tax and VAT numbers are replaced and its
  // name stays.
  s.AsOwner(S("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT (rok) DO NOTHING; "
              "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
              "VALUES (9350, 'Pokladňa', 21, '', 'N', 'N', 'A'), (9351, 'Prijaté zálohy', 28, '', 'N', 'N', 'A') "
              "ON CONFLICT DO NOTHING; "
              "INSERT INTO ksz.firma (rok, firma_nazov, dic, icdph) VALUES (2026, 'Alfa s.r.o.', '2020123456', "
              "'SK2020123456') ON CONFLICT (rok) DO UPDATE SET dic = excluded.dic, icdph = excluded.icdph;"));
  // This partner stands in wherever a document method gets no customer number above zero.
  nPartner = Partner(S("DE123456789"));
}

// For 2026 the constructor has already made the row, so the conflict branch runs and replaces
// every column listed, the name included.
void TSuhrnnyClient::Firma(int nRok) {
  s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, firma_nazov2, dic, icdph, ulica, cislo, psc, obec, telefon, "
                 "mobil, email, danovy_urad) VALUES (:rok, 'Alfa & Beta s.r.o.', 'obchod so zahraničím', '2020123456', "
                 "'SK2020123456', 'Šancová', '12', '81105', 'Bratislava', '02/44556677', '0905/123456789', "
                 "'uctaren@alfabeta.sk', 'Daňový úrad Bratislava') ON CONFLICT (rok) DO UPDATE SET "
                 "firma_nazov = excluded.firma_nazov, firma_nazov2 = excluded.firma_nazov2, dic = excluded.dic, "
                 "icdph = excluded.icdph, ulica = excluded.ulica, cislo = excluded.cislo, psc = excluded.psc, "
                 "obec = excluded.obec, telefon = excluded.telefon, mobil = excluded.mobil, email = excluded.email, "
                 "danovy_urad = excluded.danovy_urad"),
               {{S("rok"), nRok}});
}

// The reference doubles as the name. The number comes from RETURNING, so no second query is needed
// to find the new row.
int TSuhrnnyClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
               "VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu"),
             {{S("zlozka"), nZlozka}, {S("rok"), nRok}, {S("refer"), sRefer}})
      .toInt();
}

// The code is derived from the VAT number, as in P-DE123456789, so two partners with the same
// number get the same code.
int TSuhrnnyClient::Partner(const QString& sICDPH, const QString& sDic) {
  const int n = Zaznam(nZlozkaPartnerov, QStringLiteral("P-%1").arg(sICDPH));
  s.owner.Exec(S("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, dic, icdph) VALUES (:p, :dic, :icdph)"),
               {{S("p"), n}, {S("dic"), sDic}, {S("icdph"), sICDPH}});
  return n;
}

// The counter is static, so it runs on across all clients of the test process: a second client's
// first invoice continues the numbering and does not start at OF000001 again. Pokladnicny and
// Preddavok count the same way, each with its own counter and prefix.
int TSuhrnnyClient::Faktura(const QDate& dDodania, int nOdberatel) {
  static int nPoradie = 0;
  const int n = Zaznam(nZlozkaFaktur, QStringLiteral("OF%1").arg(++nPoradie, 6, 10, QLatin1Char('0')));
  s.owner.Exec(S("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, d_dodania, partner) VALUES (:c, :d, :p)"),
               {{S("c"), n}, {S("d"), dDodania}, {S("p"), nOdberatel > 0 ? nOdberatel : nPartner}});
  return n;
}

// The day goes into datum, as this header is given no delivery date, unlike those of Faktura and
// Preddavok.
int TSuhrnnyClient::Pokladnicny(const char* sTyp, const QDate& dDatum, int nOdberatel) {
  static int nPoradie = 0;
  const int n = Zaznam(nZlozkaPokladne, QStringLiteral("PD%1").arg(++nPoradie, 6, 10, QLatin1Char('0')));
  s.owner.Exec(S("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, typ, datum, partner) "
                 "VALUES (:c, :t, :d, :p)"),
               {{S("c"), n}, {S("t"), S(sTyp)}, {S("d"), dDatum}, {S("p"), nOdberatel > 0 ? nOdberatel : nPartner}});
  return n;
}

int TSuhrnnyClient::Preddavok(const QDate& dDodania, int nOdberatel) {
  static int nPoradie = 0;
  const int n = Zaznam(nZlozkaPreddavkov, QStringLiteral("DZ%1").arg(++nPoradie, 6, 10, QLatin1Char('0')));
  s.owner.Exec(S("INSERT INTO ksz.preddavky_hlavicka (cislo_subjektu, typ, d_dodania, partner) VALUES (:c, 'I', :d, :p)"),
               {{S("c"), n}, {S("d"), dDodania}, {S("p"), nOdberatel > 0 ? nOdberatel : nPartner}});
  return n;
}

// The base travels as text and is cast to numeric in SQL, so "100.10" is stored exactly and never
// passes through a floating-point value.
void TSuhrnnyClient::DPH(int nDoklad, int nRiadok, const char* sZaklad, const char* sStrana) {
  const int n = Zaznam(25, QString());
  s.owner.Exec(S("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, zaklad, strana) "
                 "VALUES (:c, :d, :r, :z::numeric, :s)"),
               {{S("c"), n}, {S("d"), nDoklad}, {S("r"), nRiadok}, {S("z"), S(sZaklad)}, {S("s"), S(sStrana)}});
}

// Writes a statement line directly, without the function. An empty code is stored as null, which
// Riadky turns back into an empty first field. The firm's numbers and the partner's tax number
// stay unset.
void TSuhrnnyClient::Riadok(int nDoklad, const QString& sICDPH, const QString& sKod, const char* sSuma) {
  const int n = Zaznam(48, QString());
  s.owner.Exec(S("INSERT INTO ksz.suhrnny_vykaz (cislo_subjektu, prv_doklad, p_icdph, trojstranny, suma) "
                 "VALUES (:c, :d, :i, nullif(:k, ''), :s::numeric)"),
               {{S("c"), n}, {S("d"), nDoklad}, {S("i"), sICDPH}, {S("k"), sKod}, {S("s"), S(sSuma)}});
}

// Lines with code 2 come last, the others by record number: records 10, 11 and 12 with codes 2,
// none and 1 are returned as 11, 12, 10. Unset numbers are skipped by concat_ws, so a line from
// Riadok with no code and a sum of 100 reads "|100.00|DE123456789", with fewer fields than a fully
// filled one.
QStringList TSuhrnnyClient::Riadky(int nDoklad) {
  const QString s1 =
      s.owner
          .Value(S("SELECT coalesce(string_agg(concat_ws('|', coalesce(trojstranny, ''), suma::numeric(19,2), v_dic, "
                   "v_icdph, p_dic, p_icdph), ';' ORDER BY coalesce(trojstranny, '') = '2', cislo_subjektu), '') "
                   "FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d"),
                 {{S("d"), nDoklad}})
          .toString();
  // Splitting an empty string would give a list of one empty entry, so a document without lines is
  // handled apart.
  return s1.isEmpty() ? QStringList() : s1.split(u';');
}

// Returns what FOstatne returns; the log is collected only when sLog is given.
bool TSuhrnnyClient::Funkcia52(int nDoklad, const char* sZaradit, const char* sTovar, const char* sSluzby,
                               const QString& sKod, QString* sLog) {
  auto pDialog = std::make_unique<TFNC_SuhrnnyVykazForm>();
  pDialog->FormCreate();
  TSYS_DataSet& par = pDialog->tblParams;
  par.FieldByName(S("ZARADIT")).SetAsString(S(sZaradit));
  // The firm's numbers repeat those the constructor stores, and the partner's VAT number is that
  // of nPartner. They stay the same even if the document has another customer.
  par.FieldByName(S("V_DIC")).SetAsString(S("2020123456"));
  par.FieldByName(S("V_ICDPH")).SetAsString(S("SK2020123456"));
  par.FieldByName(S("P_DIC")).SetAsString(S("2120000001"));
  par.FieldByName(S("P_ICDPH")).SetAsString(S("DE123456789"));
  par.FieldByName(S("TROJSTRANNY")).SetAsString(sKod);
  par.FieldByName(S("TOVAR")).SetAsCurrency(Currency(QString::fromLatin1(sTovar)));
  par.FieldByName(S("SLUZBY")).SetAsCurrency(Currency(QString::fromLatin1(sSluzby)));
  auto p = TSYS_PrehladRegistry::Instance().Create(S("TUCT_SuhrnnyPrehlad"));
  p->nTriedaG = 47;
  p->nZlozkaG = 48;
  p->nFunkcia = TUCT_SuhrnnyPrehlad::nFunkciaZaradenie;
  // The list of selected documents and its count are set separately and must agree.
  p->aSubjekty = {nDoklad};
  p->nPocetSub = 1;
  // The overview takes ownership of the dialog here, so pDialog is empty from now on and the
  // parameters have to be filled before this.
  p->frmParam = std::move(pDialog);
  // Cleared before the run so that the messages added to the log belong to this run and not to an
  // earlier one.
  s.prompter.aMessages.clear();
  SYS_Error->ResetRun();
  SYS_AuditLog->StartAudit();
  const bool b = p->FOstatne();
  SYS_AuditLog->StopAudit();
  if (sLog) {
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sSprava;
    *sLog = a.join(u'\n') + s.Messages();
  }
  return b;
}
