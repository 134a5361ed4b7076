/*
 * Writes years, invoices, VAT records and payments straight into the tables through the owner
 * connection, then runs the VAT period functions on them and reads the outcome back as short
 * texts. Rok prepares a year; Faktura returns the record number that Riadok, ZaznamDPH and Uhrada
 * use to attach their rows. Funkcia drives a function through its dialog with the audit log
 * recording, and Uzavri and Zrus are calls of it. The counter nSeq is shared by invoices, VAT
 * records and payments, so their references have gaps within one kind.
 */
#include "vat/ObdobieDPHClient.h"

#include "accounting/closing/FNC_UzavDanObdForm.h"
#include "support/CreatedWidgets.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QCheckBox>

// May be called again for the same year: the payer kind and open period are then overwritten,
// while the coefficient 0.5 is set only when the row is first inserted.
void TObdobieDPHClient::Rok(int nRok, const char* sMesacny, const char* sObdobie) {
  const TSYS_Params p{{QStringLiteral("rok"), nRok},
                      {QStringLiteral("m"), QString::fromLatin1(sMesacny)},
                      {QStringLiteral("o"), QString::fromLatin1(sObdobie)}};
  // A closing row that already exists is left as it is, so its closed flag and step survive a
  // second call.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (:rok, 'N', 'A', '0') "
                              "ON CONFLICT (rok) DO NOTHING"),
               p);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, koeficient) "
                              "VALUES (:rok, :m, :o, 0.5) ON CONFLICT (rok) DO UPDATE SET mesacny_platca = :m, "
                              "danove_obdobie = :o"),
               p);
}

QStringList TObdobieDPHClient::Roky() {
  // concat_ws skips nulls, so a year without a period gives "2026|A" and not "2026|A|".
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT concat_ws('|', rok, mesacny_platca, danove_obdobie) FROM ksz.lokal_param ORDER BY rok"));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// The reference is the prefix and the counter padded to four digits: a first received invoice is
// DF0001, and if one VAT record follows it, the next issued one is OF0003.
int TObdobieDPHClient::Faktura(const TFaktura& f) {
  const int n = Zaznam(f.bPrijata ? nZlozkaPrijatych : nZlozkaVydanych,
                       QStringLiteral("%1%2").arg(QString::fromLatin1(f.bPrijata ? "DF" : "OF")).arg(++nSeq, 4, 10, QLatin1Char('0')), f.nRok);
  // The table name goes in by arg because SQL parameters can stand only for values.
  s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, typ, suma, suma_cm, neuhr_suma, neuhr_suma_cm, "
                              "dph_po_platbe, d_evidencie, opravny) VALUES (:c, 'F', :s, :s, :n, :n, :p, :d, :o)")
                   .arg(QString::fromLatin1(f.bPrijata ? "ksz.zavazky_hlavicka" : "ksz.pohladavky_hlavicka")),
               {{QStringLiteral("c"), n},
                {QStringLiteral("s"), QString::fromLatin1(f.sSuma)},
                {QStringLiteral("n"), QString::fromLatin1(f.sNeuhradene)},
                {QStringLiteral("p"), f.bPoPlatbe ? QStringLiteral("A") : QStringLiteral("N")},
                {QStringLiteral("d"), f.dEvidencie},
                {QStringLiteral("o"), QString::fromLatin1(f.sOpravny)}});
  return n;
}

// The table is chosen by bPrijata alone, so it must match the invoice's own kind. Each line is
// worth 100 whatever the invoice's total: one of 1350 with two lines has lines of 200.
void TObdobieDPHClient::Riadok(int nFaktura, int nRiadok, int nSadzba, bool bPrijata) {
  s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, riadok, sadzba, suma_r, suma_r_cm) "
                              "VALUES (:c, :r, :s, 100, 100)")
                   .arg(QString::fromLatin1(bPrijata ? "ksz.zavazky_polozka" : "ksz.pohladavky_polozka")),
               {{QStringLiteral("c"), nFaktura}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("s"), nSadzba}});
}

// One VAT amount fills both dph and upr_dph, and their currency columns too. The year serves
// twice, for the register row and for the VAT period.
int TObdobieDPHClient::ZaznamDPH(int nDoklad, int nRiadok, const TZaznam& z) {
  const int n = Zaznam(25, QStringLiteral("E%1").arg(++nSeq, 7, 10, QLatin1Char('0')), z.nRok);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, "
                              "upr_dph, zaklad_cm, dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, strana) "
                              "VALUES (:c, :d, :r, :datum, :z, :v, :v, :z, :v, :v, :m, :rok, :o, :s)"),
               {{QStringLiteral("c"), n},
                {QStringLiteral("d"), nDoklad},
                {QStringLiteral("r"), nRiadok},
                {QStringLiteral("datum"), z.dDatum},
                {QStringLiteral("z"), QString::fromLatin1(z.sZaklad)},
                {QStringLiteral("v"), QString::fromLatin1(z.sDPH)},
                {QStringLiteral("m"), QString::fromLatin1(z.sMesiac)},
                {QStringLiteral("rok"), z.nRok},
                {QStringLiteral("o"), QString::fromLatin1(z.sOpravne)},
                {QStringLiteral("s"), QString::fromLatin1(z.sStrana)}});
  return n;
}

void TObdobieDPHClient::Uhrada(int nFaktura, const char* sSuma, const QDate& dDatum) {
  const int n = Zaznam(32, QStringLiteral("U%1").arg(++nSeq, 7, 10, QLatin1Char('0')));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, suma, suma_cm, parovy, "
                              "typ, datum_uhrady) VALUES (:c, :c, 1, :s, :s, :f, 'U', :d)"),
               {{QStringLiteral("c"), n},
                {QStringLiteral("s"), QString::fromLatin1(sSuma)},
                {QStringLiteral("f"), nFaktura},
                {QStringLiteral("d"), dDatum}});
}

// A record with a null month or year makes the concatenation null and is dropped from the list, so
// fewer entries than lines can mean an unset period.
QString TObdobieDPHClient::Obdobia(int nDoklad) {
  return Text(QStringLiteral("SELECT string_agg(dph_mesiac || '/' || dph_rok, ' ' ORDER BY prv_riadok) "
                             "FROM ksz.suma_dph WHERE prv_doklad = :d"),
              nDoklad);
}

// An unset date reads "-". With the wrong bPrijata the query finds no row at all, which is a
// different case from "-".
QString TObdobieDPHClient::DatumKV(int nFaktura, bool bPrijata) {
  return Text(QStringLiteral("SELECT coalesce(CAST(datum_kv AS text), '-') FROM %1 WHERE cislo_subjektu = :d")
                  .arg(QString::fromLatin1(bPrijata ? "ksz.zavazky_hlavicka" : "ksz.pohladavky_hlavicka")),
              nFaktura);
}

QString TObdobieDPHClient::Funkcia(int nTrieda, int nZlozka, int nFunkcia,
                                   const std::function<void(TFNC_ParamForm&)>& fDialog) {
  std::unique_ptr<TSYS_PrehladGridForm> p;
  if (!CreateFunkcia(nTrieda, nFunkcia, p, nZlozka))
    return QStringLiteral("no function");
  // Recording starts before FInit, so the message of a dialog that refuses to open is in the log
  // as well.
  SYS_AuditLog->StartAudit();
  QStringList a;
  if (!p->frmParam->FInit({})) {
    a << QStringLiteral("no dialog");
  } else {
    if (fDialog)
      fDialog(*p->frmParam);
    // Set up after the dialog is open and fDialog applied, so that nWidgety covers the run alone.
    // When the dialog refuses, nWidgety keeps its earlier value, -1 at first.
    const TCreatedWidgets created;
    p->FOstatne();
    nWidgety = created.Count();
  }
  SYS_AuditLog->StopAudit();
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sTyp + QLatin1Char('|') + r.sSprava;
  FreeFunkcia(p);
  SYS_Error->Reset();
  return a.join(QLatin1Char('\n'));
}

// The box that is set belongs to the other payer kind: CheckRok for a monthly payer, CheckMes
// otherwise. It is also cleared explicitly when bZmena is false.
QString TObdobieDPHClient::Uzavri(bool bZmena) {
  return Funkcia(26, 25, 46, [bZmena](TFNC_ParamForm& d) {
    // The cast to a reference throws std::bad_cast if function 46 opens another dialog, so a wrong
    // form ends the test at once.
    auto& u = dynamic_cast<TFNC_UzavDanObdForm&>(d);
    (u.bMesiac ? u.CheckRok : u.CheckMes)->setChecked(bZmena);
  });
}

QString TObdobieDPHClient::Zrus() { return Funkcia(26, 25, 109); }
