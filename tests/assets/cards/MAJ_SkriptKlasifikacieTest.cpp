#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The codes of folder nZlozka with their rows, as a script must bring them back.
QString Kody(TSYS_Connection& c, int nZlozka) {
  return c.Value(S("SELECT string_agg(concat_ws(':', s.refer, s.nazov, coalesce(k.popis, b.popis), k.polozka, g.refer, "
                   "k.platnost_od, k.platnost_do, k.ochrana), E'\\n' ORDER BY s.refer) FROM ksz.subjekty s "
                   "LEFT JOIN ksz.maj_kp k USING (cislo_subjektu) LEFT JOIN ksz.maj_stavby b USING (cislo_subjektu) "
                   "LEFT JOIN ksz.subjekty g ON g.cislo_subjektu = coalesce(k.odp_skupina, b.odp_skupina) "
                   "WHERE s.zlozka = :z"),
                 {{S("z"), nZlozka}})
      .toString();
}

// The hidden button of the overview of class nTrieda clicked, the file answered sPath.
void Klikni(TClientSession& t, int nTrieda, const QString& sPath) {
  auto p = TSYS_PrehladRegistry::Instance().Create(nTrieda == 501 ? S("TMAJ_KpPrehlad") : S("TMAJ_StavbyPrehlad"));
  auto* pTlacidlo = p->findChild<QPushButton*>(S("btnSkript"));
  ASSERT_NE(pTlacidlo, nullptr);
  EXPECT_EQ(pTlacidlo->text(), S("Generovanie SQL skriptu"));
  t.prompter.aSaveFiles = {sPath};
  pTlacidlo->click();
}

} // namespace

// The script of each classification brings its codes back as they were, a name with
// an apostrophe and a code without years included; a text with a line break is
// refused, reported, and no file is written.
TEST(MAJ_SkriptKlasifikacie, ScriptBringsTheCodesBack) {
  TTempHome home;
  for (int nTrieda : {501, 502}) {
    SCOPED_TRACE(nTrieda);
    TClientSession t;
    t.AsOwner(S("UPDATE ksz.subjekty SET nazov = 'Ovce a kozy d''Artagnan' WHERE zlozka = %1 AND refer IN ('014510', '1')")
                  .arg(nTrieda));
    const QString sPred = Kody(t.owner, nTrieda);
    const QString sPath = QDir(home.Path()).filePath(S("klasifikacia.sql"));
    Klikni(t, nTrieda, sPath);
    EXPECT_TRUE(t.Messages().isEmpty()) << t.Messages().toStdString();
    QFile f(sPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sSkript = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(sSkript.contains(S("ksz.f_get_cislo_subjektu("))) << sSkript.toStdString();
    t.AsOwner(S("DELETE FROM ksz.subjekty WHERE zlozka = %1").arg(nTrieda));
    t.AsOwner(sSkript);
    EXPECT_EQ(Kody(t.owner, nTrieda), sPred);

    t.AsOwner(S("UPDATE ksz.subjekty SET nazov = E'Riadok\\nďalší' WHERE zlozka = %1 AND refer IN ('014510', '1')")
                  .arg(nTrieda));
    QFile::remove(sPath);
    Klikni(t, nTrieda, sPath);
    EXPECT_TRUE(t.Messages().contains(S("riadiaci znak"))) << t.Messages().toStdString();
    EXPECT_FALSE(QFile::exists(sPath));
  }
}
