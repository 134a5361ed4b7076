/*
 * Drives the change-of-payer dialog for tests, from the data in the database to the exported
 * batch. The constructor fixes the clock and fills the temporary program folder, registers two
 * more insurers and then initialises the form. Poistenec, Zmluva and Absencia write the rows the
 * report is drawn from, and Zostava picks the insurer. Riadky, Subor and Spravy read back the
 * form's rows, the file and the messages.
 */
#include "ZmenaDialog.h"

#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TZmenaDialog::TZmenaDialog(int nMzdyMesiac) : k(2026, nMzdyMesiac) {
  // The expected file names contain this date: 15 September 2026 gives 260915, as in
  // 36123456260915.601.
  TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 9, 15), QTime(9, 0)); });
  QDir().mkpath(k.home.File(S("images")));
  QDir().mkpath(k.home.File(S("reports")));
  for (const char* s : {"szp", "sideria", "dovera", "apollo", "vszp", "ezp", "union"})
    QFile::copy(SourceDir() + S("/reports/frx_mzd_zmena_platitela_") + S(s) + S(".xml"),
                k.home.File(S("reports/frx_mzd_zmena_platitela_") + S(s) + S(".xml")));
  for (const QString& s : QDir(SourceDir() + S("/images")).entryList({S("zmena_*.jpg")}))
    QFile::copy(SourceDir() + S("/images/") + s, k.home.File(S("images/") + s));
  // Both insurers have to be registered before FInit, so that the dialog can offer them without
  // being initialised again.
  nZp21 = k.Poistovna(S("21"), S("00"), S("2100000021"));
  nZp26 = k.Poistovna(S("26"), S("01"), S("2600000026"));
  f.FormCreate();
  bInit = f.FInit(902, 902);
}

TZmenaDialog::~TZmenaDialog() { TSYS_Hodiny::Nastav({}); }

TZdravKlient::TZamestnanec TZmenaDialog::Poistenec(const QString& sPriezvisko, const QString& sMeno,
                                                   const QString& sRc, int nZp, const QString& sRcZp,
                                                   const QString& sTitul) {
  const TZdravKlient::TZamestnanec z = k.Zamestnanec(sPriezvisko + u' ' + sMeno, sRc, sRcZp);
  k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET priezvisko = :p, meno = :m, titul = :t WHERE cislo_subjektu = :z"),
                 {{S("p"), sPriezvisko}, {S("m"), sMeno}, {S("t"), sTitul}, {S("z"), z.nPracovnik}});
  // The insurer is set in the employee's payroll data header, found by nMzdoveUdaje and not by the
  // employee's number. An nZp of 0 stands for insurer 25.
  k.s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET zdr_poist = :zp WHERE cislo_subjektu = :m"),
                 {{S("zp"), nZp ? nZp : k.nVszp}, {S("m"), z.nMzdoveUdaje}});
  return z;
}

void TZmenaDialog::Zmluva(const TZdravKlient::TZamestnanec& z, const QString& sDruh, const QDate& dOd,
                          const QDate& dDo) {
  // One counter serves all employees, so no contract line number repeats within a dialog.
  k.m.Zmluva(z, ++nRiadok, sDruh, dOd, dDo);
}

void TZmenaDialog::Absencia(const TZdravKlient::TZamestnanec& z, int nMesiac, int nTyp, const QDate& dOd,
                            const QDate& dDo, bool bZaciatok, bool bUzavrete) {
  const int n = k.m.Register(909, 2026, S("DNP"));
  k.s.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) VALUES (:n, :p, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
  k.s.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, zaciatok, "
                   "uzavrete) VALUES (:n, 1, :t, :od, :do, :z, :u)"),
                 {{S("n"), n}, {S("t"), nTyp}, {S("od"), dOd}, {S("do"), dDo},
                  {S("z"), bZaciatok ? S("A") : S("N")}, {S("u"), bUzavrete ? S("A") : S("N")}});
}

QStringList TZmenaDialog::Riadky() {
  QStringList a;
  TSYS_DataSet& t = f.tblZmena;
  // Each row becomes one text with its fields parted by blanks; an empty field still takes its
  // place, so two blanks then stand together.
  for (t.First(); !t.Eof(); t.Next())
    a << QStringList{t.FieldByName("PORCIS").AsString(), t.FieldByName("SKUPINA").AsString(),
                     t.FieldByName("RC").AsString(),     t.FieldByName("PRIEZVISKO").AsString(),
                     t.FieldByName("KOD").AsString(),    t.FieldByName("PLATNOST").AsString(),
                     t.FieldByName("DATUM").AsDate().toString(S("dd.MM.yyyy"))}
             .join(u' ');
  // This is the form's own data set, so the cursor is moved back to the first row after the walk
  // has left it at the end.
  t.First();
  return a;
}

QByteArray TZmenaDialog::Subor(const QString& sSubor, const QString& sKod) const {
  return CitajSubor(Cesta(sSubor, sKod));
}

void TZmenaDialog::Zostava(const QString& sKod) {
  // The text has to match the name given by TZdravKlient::Poistovna, such as "21 - Poisťovňa 21".
  // With no match findText returns -1, which leaves the combo without a choice.
  f.cmbZostava->setCurrentIndex(f.cmbZostava->findText(sKod + S(" - Poisťovňa ") + sKod));
}

QStringList TZmenaDialog::Spravy() {
  QStringList a;
  const QStringList aVsetky = k.s.MessageTexts();
  // Continues from the count kept by earlier calls, so calling this once also discards messages a
  // test does not want to see later.
  for (; nPrecitane < aVsetky.size(); ++nPrecitane)
    a << aVsetky[nPrecitane];
  return a;
}
