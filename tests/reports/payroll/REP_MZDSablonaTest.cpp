/*
 * Compares the payroll report templates and the datasets filled for them with the contracts listed
 * in TREP_MZDSablona. Lint searches a template's text with regular expressions and returns its
 * mismatches as readable lines, an empty list meaning agreement. One test runs it over every
 * contract, another over deliberately spoiled copies of one template to prove that it notices. The
 * last test takes the other side and compares the columns of the dialogs' datasets with the same
 * contracts.
 */
#include "reports/payroll/MzdyVysledky.h"
#include "reports/payroll/REP_MZDListinaForm.h"
#include "reports/payroll/REP_MZDRekapForm.h"
#include "reports/payroll/REP_MZDSablona.h"
#include "reports/payroll/REP_MZDVypPaskaForm.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString Subor(const QString& sSablona) { return QStringLiteral("frx_") + sSablona + QStringLiteral(".xml"); }

// A file that cannot be opened gives an empty string, just like an empty file, so the caller has
// to check for that before linting.
QString Citaj(const QString& sSablona) {
  QFile f(SourceDir() + QStringLiteral("/reports/") + Subor(sSablona));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What template sText names beyond its contract: each dataset, field, variable the
// template names that the contract lacks, and each band of the contract the
// template lacks, every failure naming the template.
QStringList Lint(const TREP_MZDSablona& z, const QString& sText) {
  // Inside attributes the quotes of a field reference are escaped; unescaping them first lets one
  // pattern find references in attributes and in plain text.
  const QString sXml = QString(sText).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  const QString sMeno = Subor(z.sSablona);
  QStringList aChyby;
  // Finds a dataset's field list regardless of letter case. A null pointer means that the contract
  // lacks the dataset, which differs from a known dataset with an empty list; the pointer leads
  // into z.
  const auto pole = [&z](const QString& sData) -> const QStringList* {
    for (const auto& [sNazov, aPolia] : z.aData)
      if (sNazov.compare(sData, Qt::CaseInsensitive) == 0)
        return &aPolia;
    return nullptr;
  };
  static const QRegularExpression dataset(QStringLiteral("dataset=\"([^\"]+)\""));
  for (const auto& m : dataset.globalMatch(sXml))
    if (!pole(m.captured(1)))
      aChyby << sMeno + QStringLiteral(": dataset ") + m.captured(1);
  // The dataset may be quoted or a bare word, so its name lands in group 1 or group 2 and the
  // field in group 3. Paska."MENO" leaves group 1 empty and gives Paska and MENO. Excluding
  // brackets and angle brackets keeps a quoted name from stretching across tags or expressions.
  static const QRegularExpression odkaz(QStringLiteral("(?:\"([^\"<>\\[\\]]+)\"|\\b([A-Za-z_]\\w*))\\.\"(\\w+)\""));
  for (const auto& m : odkaz.globalMatch(sXml)) {
    const QString sData = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    const QStringList* p = pole(sData);
    if (!p)
      aChyby << sMeno + QStringLiteral(": dataset ") + sData;
    else if (!p->contains(m.captured(3), Qt::CaseInsensitive))
      aChyby << sMeno + QStringLiteral(": pole ") + sData + QStringLiteral(".") + m.captured(3);
  }
  // Only declared variables are checked, and unlike datasets and fields their names must match in
  // letter case.
  static const QRegularExpression premenna(QStringLiteral("<variable name=\"(\\w+)\""));
  for (const auto& m : premenna.globalMatch(sXml))
    if (!z.aPremenne.contains(m.captured(1)))
      aChyby << sMeno + QStringLiteral(": premenná ") + m.captured(1);
  // The pattern needs name as the first attribute after the tag; a band written otherwise would
  // count as missing.
  static const QRegularExpression pas(QStringLiteral("<(?:report-title|page-header|page-footer|group-header|group-footer|"
                                                     "master-data|detail-data|summary|child) name=\"(\\w+)\""));
  QSet<QString> aPasy;
  for (const auto& m : pas.globalMatch(sXml))
    aPasy.insert(m.captured(1));
  // This check runs the other way: a band that the contract requires must exist, while additional
  // bands in the template are accepted.
  for (const QString& s : z.aPasy)
    if (!aPasy.contains(s))
      aChyby << sMeno + QStringLiteral(": chýba pás ") + s;
  // A template repeats the same reference many times, and an unknown dataset can be found by both
  // patterns above; each mistake is reported once.
  aChyby.removeDuplicates();
  return aChyby;
}

// An unknown name throws, so callers can use the returned reference without a check.
const TREP_MZDSablona& Zmluva(const char* sSablona) {
  for (const TREP_MZDSablona& z : TREP_MZDSablona::Vsetky())
    if (z.sSablona == QLatin1String(sSablona))
      return z;
  throw EKolmar(QStringLiteral("no contract"));
}

// Keeps the order of the columns, so comparing the result with a contract also checks their order.
QStringList Polia(const TSYS_DataSet& d) {
  QStringList a;
  for (int i = 0; i < d.FieldCount(); ++i)
    a << d.Field(i).FieldName();
  return a;
}

} // namespace

// Every payroll template names only what its listing hands it and has the bands its
// run sets.
TEST(REP_MZDSablona, EveryPayrollTemplateKeepsToItsContract) {
  QStringList aSablony;
  for (const TREP_MZDSablona& z : TREP_MZDSablona::Vsetky()) {
    aSablony << z.sSablona;
    const QString sText = Citaj(z.sSablona);
    ASSERT_FALSE(sText.isEmpty()) << Subor(z.sSablona).toStdString();
    EXPECT_EQ(Lint(z, sText), QStringList()) << Subor(z.sSablona).toStdString();
  }
  // The loop above sees only the contracts that exist; this list makes the test fail when one of
  // them disappears and its template would go unchecked.
  for (const char* s : {"mzd_paska", "mzd_listina", "mzd_mincovka", "mzd_rekap", "mzd_rekap_bez", "mzd_hrubemzdy",
                        "mzd_zrazky", "mzd_prostriedky", "mzd_danbondeti", "mzd_danbonrodic", "mzd_dovolenky",
                        "mzd_nahradydpn", "mzd_priemdpn", "mzd_priemnahr", "mzd_prekazky", "mzd_karta", "mzd_mzdovylist"})
    EXPECT_TRUE(aSablony.contains(QLatin1String(s))) << s;
}

// A template naming a field, a dataset or a variable its contract lacks, or missing
// a band its run sets, fails with the template's name and the name it got wrong.
TEST(REP_MZDSablona, ATemplateBeyondItsContractFailsNamingIt) {
  const TREP_MZDSablona& z = Zmluva("mzd_paska");
  const QString sText = Citaj(z.sSablona);
  // Each case replaces sZ by sNa and expects the message sChyba. The renamed band is reported by
  // the name the contract wants, GroupHeader, because the new name Skupina by itself is no
  // mistake.
  const struct {
    const char* sZ;
    const char* sNa;
    const char* sChyba;
  } aPripady[] = {{"Paska.\"MENO\"", "Paska.\"PRIEZVISKO\"", "frx_mzd_paska.xml: pole Paska.PRIEZVISKO"},
                  {"dataset=\"Paska\"", "dataset=\"Pasky\"", "frx_mzd_paska.xml: dataset Pasky"},
                  {"Paska.\"CISLO\"", "Master.\"CISLO\"", "frx_mzd_paska.xml: dataset Master"},
                  {"<variable name=\"POSUN\"/>", "<variable name=\"POSUNY\"/>", "frx_mzd_paska.xml: premenná POSUNY"},
                  {"name=\"GroupHeader\"", "name=\"Skupina\"", "frx_mzd_paska.xml: chýba pás GroupHeader"}};
  for (const auto& c : aPripady) {
    // If the text were not in the template, the replacement would change nothing and the case
    // would prove nothing.
    ASSERT_TRUE(sText.contains(QString::fromUtf8(c.sZ))) << c.sZ;
    const QString sZly = QString(sText).replace(QString::fromUtf8(c.sZ), QString::fromUtf8(c.sNa));
    // Looks for the expected message among all of them, since one replacement may cause several.
    EXPECT_TRUE(Lint(z, sZly).contains(QString::fromUtf8(c.sChyba))) << Lint(z, sZly).join(u'\n').toStdString();
  }
}

// The datasets the listings fill have the contracts' fields, in their order.
TEST(REP_MZDSablona, TheListingsFillTheirContractsFields) {
  TClientSession t;
  TMzdyVysledky v(t);
  v.Vypocet(QStringLiteral("100"), 5, {{QStringLiteral("plat"), QStringLiteral("10")}});
  TREP_MZDVypPaskaForm paska;
  EXPECT_EQ(Polia(paska.tblHlavicka), Zmluva("mzd_paska").aData.first().second);
  TREP_MZDRekapForm rekap;
  const TREP_MZDSablona& r = Zmluva("mzd_rekap");
  // The contract lists its datasets in the order of the sections, so the position picks the
  // matching table.
  EXPECT_EQ(Polia(rekap.tblCast1), r.aData[0].second);
  EXPECT_EQ(Polia(rekap.tblCast2), r.aData[1].second);
  EXPECT_EQ(Polia(rekap.tblCast3), r.aData[2].second);
  for (const TREP_MZDListinaForm::TListina& l : TREP_MZDListinaForm::aListiny) {
    // Each listing needs its own dialog, and FormCreate and FInit come before Data is asked for;
    // the payslip and recapitulation tables above have their columns as soon as the dialog is
    // constructed.
    TREP_MZDListinaForm d(l);
    d.FormCreate();
    ASSERT_TRUE(d.FInit(902, 902));
    EXPECT_EQ(Polia(*d.Data()), Zmluva(l.sSablona).aData.first().second) << l.popis.sTrieda;
  }
}
