/*
 * Makes accounting documents by driving the document form as a user would, while the other helpers
 * go past it with direct SQL. Doklad leaves its form in pForm, and Form() hands out that same
 * object, so a later Doklad replaces what Form() returns. The constructor runs first because it
 * installs the module and finds the VAT code and partner number that the documents use.
 */
#include "accounting/documents/UctDokladClient.h"

#include "support/SMP_UctDokladForm.h"

TUctDokladClient::TUctDokladClient() {
  SampleModule::InstallUctDoklad(s.owner);
  // When no such code exists the value converts to 0, which a line takes as having no VAT code.
  nKod = s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '101'")).toInt();
  // 2025 is the client's first year, so that 2026 knows closed periods.
  for (const char* sRok : {"2025", "2026"})
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (:rok, 'A', '001') "
                                "ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'A', danove_obdobie = '001'"),
                 {{QStringLiteral("rok"), QString::fromLatin1(sRok).toInt()}});
  // Any record will do as the partner: the payment records need one.
  nPartner = nKod;
}

int TUctDokladClient::Doklad(const QString& sMena, const char* sKurz, const TRiadok& r) {
  // Destroys the earlier form, so a reference taken from Form() before this call must not be used
  // afterwards.
  pForm.reset();
  if (!CreateTriedaForm(SampleModule::nTriedaUctDoklad, pForm) || !pForm->FReset(SampleModule::nZlozkaUctDoklad))
    return 0;
  TSYS_DataSet& h = pForm->Hlavicka;
  h.FieldByName(QStringLiteral("DATUM")).SetAsDate(QDate(2026, 3, 16));
  h.FieldByName(QStringLiteral("DATUM_KURZU")).SetAsDate(QDate(2026, 3, 16));
  h.FieldByName(QStringLiteral("MENA")).SetAsInteger(SampleModule::Mena(s.owner, sMena));
  h.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(Currency(QString::fromLatin1(sKurz)));
  h.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(Currency(1));
  h.FieldByName(QStringLiteral("PARTNER")).SetAsInteger(nPartner);
  h.FieldByName(QStringLiteral("PARZNAK")).SetAsString(QStringLiteral("2026001"));
  auto& f = Form();
  if (!f.FResetPolozka())
    return 0;
  f.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(r.nSadzba);
  f.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(QString::fromLatin1(r.sSumaCM)));
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
  f.Polozka.FieldByName(QStringLiteral("PLATBA")).SetAsString(r.bPlatba ? QStringLiteral("A") : QStringLiteral("N"));
  f.Polozka.FieldByName(QStringLiteral("PAROVY")).SetAsInteger(r.nParovy);
  // The number is read only after a successful save. A form that could not be created, a line that
  // could not be opened and a refused save all give 0, so only the session's messages tell them
  // apart.
  return f.FUpdate(true) ? f.nCislo_subjektu : 0;
}

// Needs a form created by Doklad: the pointer is dereferenced untested and the cast does not check
// the type.
TSMP_UctDokladForm& TUctDokladClient::Form() { return static_cast<TSMP_UctDokladForm&>(*pForm); }

QString TUctDokladClient::Text(const QString& sSql, int nDoklad) {
  // The number is bound as :d, so the SQL has to name that placeholder.
  return s.owner.Value(sSql, {{QStringLiteral("d"), nDoklad}}).toString();
}

// Changes the stored row only. A form already open on the document keeps its loaded values until
// it retrieves the record again.
void TUctDokladClient::Neuhradene(int nDoklad, const char* sSuma, const char* sSumaCM) {
  s.owner.Exec(QStringLiteral("UPDATE ksz.smp_uct_doklad SET neuhr_suma = :s, neuhr_suma_cm = :cm WHERE cislo_subjektu = :d"),
               {{QStringLiteral("s"), QString::fromLatin1(sSuma)},
                {QStringLiteral("cm"), QString::fromLatin1(sSumaCM)},
                {QStringLiteral("d"), nDoklad}});
}

void TUctDokladClient::Kurz(const QString& sMena, const QDate& d, const char* sKurz) {
  // One statement writes both rows: the register row comes first and returns its number, which the
  // rate row then takes as its own. If either insert fails, neither row stays.
  s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, datum_vzniku, datum_zmeny) VALUES "
                              "(16, localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
                              "SELECT cislo_subjektu, :m, :d, :k FROM r"),
               {{QStringLiteral("m"), SampleModule::Mena(s.owner, sMena)},
                {QStringLiteral("d"), d},
                {QStringLiteral("k"), QString::fromLatin1(sKurz)}});
}
