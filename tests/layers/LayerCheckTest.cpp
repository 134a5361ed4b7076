/*
 * Runs TLayerCheck on the program's own src/, which must give no breach, and on small trees in a
 * temporary folder, whose breaches must match the expected texts word for word. Each row of the
 * case table gets a new TTree: the same base files go in and must pass, then the row's file is
 * added and the tree is checked again. The rows depend on the base files, which supply the module
 * classes and prefixes that the name rule looks up.
 */
#include "layers/LayerCheck.h"
#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The sources of this program keep their layers.
TEST(Layers, SourceTreeKeepsItsLayers) {
  // The macro must expand to a plain string literal, since it is joined with "/src" at compile
  // time. The constructor collects the files and the modules' classes; Violations then reads each
  // file for the rules.
  const QStringList a = TLayerCheck(QStringLiteral(KOLMARX_SOURCE_DIR "/src")).Violations();
  // A failure prints all breaches, one to a line, not just the first.
  EXPECT_TRUE(a.isEmpty()) << a.join(u'\n').toStdString();
}

// A small src/ tree of the test's own.
struct TTree {
  // Deletes the folder with its files when the TTree goes out of scope, so nothing written for one
  // case reaches the next.
  QTemporaryDir dir;
  // Must return void for ASSERT_TRUE to compile; a failed assertion leaves only this function, and
  // the calling test goes on.
  void Write(const char* sPath, const char* sText) {
    // Paths are given relative to src/, the form in which breaches name them.
    const QString sFile = dir.filePath(QStringLiteral("src/") + QString::fromLatin1(sPath));
    // Opening a file for writing creates no folders, so the parents come first; mkpath also
    // succeeds when they already exist.
    QDir().mkpath(QFileInfo(sFile).path());
    QFile f(sFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes go out without line-end translation; f closes and flushes on return, before a
    // checker reads the file.
    f.write(sText);
  }
  // Builds a new checker for each call, because the constructor collects files and prefixes once:
  // one made before the case's file was written would not know it.
  QStringList Violations() const { return TLayerCheck(dir.filePath(QStringLiteral("src"))).Violations(); }
};

// A tree of one framework header per layer and a header of each module; every
// case adds one file to it.
TEST(Layers, BreachesNameFileLineAndWhat) {
  const struct {
    const char* sName;
    // The folder picks the layer, but the file name counts too: UCT_Uctovanie.cpp matches
    // accounting/posting/UCT_Uct* and falls under that exclusion, UCT_DennikPrehlad.cpp in the
    // same folder does not.
    const char* sPath;
    const char* sText;
    // The full list in the order Violations builds it: folder breaches first, then the files by
    // path, each with its includes before its class names. {} expects no breach.
    QStringList aViolations;
  } aCases[] = {
      {"downward includes", "system/ui/forms/SYS_Okno.cpp",
       "#include \"system/ui/forms/SYS_Okno.h\"\n#include \"system/data/SYS_Data.h\"\n#include <QWidget>\n", {}},
      {"an upward include", "system/core/SYS_Jadro.cpp",
       "#include \"system/core/SYS_Jadro.h\"\n\n#include \"system/ui/forms/SYS_Okno.h\"\n",
       {QStringLiteral("system/core/SYS_Jadro.cpp:3: includes \"system/ui/forms/SYS_Okno.h\" of the higher layer "
                       "system/ui/forms (the file is in system/core)")}},
      {"the report engine below the windows", "system/report/REP_Tlac.cpp",
       "#include \"system/ui/forms/SYS_Okno.h\"\n",
       {QStringLiteral("system/report/REP_Tlac.cpp:1: includes \"system/ui/forms/SYS_Okno.h\" of the higher layer "
                       "system/ui/forms (the file is in system/report)")}},
      {"a relative include", "system/data/SYS_Iny.cpp", "#include \"../shell/SYS_Shell.h\"\n",
       {QStringLiteral("system/data/SYS_Iny.cpp:1: includes \"../shell/SYS_Shell.h\" of the higher layer "
                       "system/shell (the file is in system/data)")}},
      {"the framework includes a module", "system/shell/SYS_Start.cpp", "#include \"codelists/CIS_Kont.h\"\n",
       {QStringLiteral("system/shell/SYS_Start.cpp:1: includes \"codelists/CIS_Kont.h\" of the higher layer "
                       "codelists (the file is in system/shell)")}},
      {"a module includes an earlier one", "codelists/CIS_Iny.cpp",
       "#include \"accounting/rules/UCT_Pravidla.h\"\n#include \"system/shell/SYS_Shell.h\"\n", {}},
      {"a module includes a later one", "accounting/config/UCT_Iny.cpp", "#include \"codelists/CIS_Kont.h\"\n",
       {QStringLiteral("accounting/config/UCT_Iny.cpp:1: includes \"codelists/CIS_Kont.h\" of the higher layer "
                       "codelists (the file is in accounting/config)")}},
      {"a folder inside a layer is of the layer", "codelists/partneri/CIS_Partner.cpp",
       "#include \"codelists/CIS_Kont.h\"\n#include \"vat/UCT_Dph.h\"\n",
       {QStringLiteral("codelists/partneri/CIS_Partner.cpp:2: includes \"vat/UCT_Dph.h\" of the higher layer vat "
                       "(the file is in codelists)")}},
      {"accounting from its rules up", "accounting/config/UCT_Firma.cpp",
       "#include \"accounting/closing/UCT_Uzavierka.h\"\n#include \"accounting/ledger/UCT_Stav.h\"\n"
       "#include \"accounting/posting/UCT_Dennik.h\"\n#include \"accounting/documents/UCT_Doklad.h\"\n"
       "#include \"accounting/rules/UCT_Pravidla.h\"\n",
       {}},
      {"the accounting rules include a document", "accounting/rules/UCT_Iny.cpp",
       "#include \"accounting/documents/UCT_Doklad.h\"\n",
       {QStringLiteral("accounting/rules/UCT_Iny.cpp:1: includes \"accounting/documents/UCT_Doklad.h\" of the higher "
                       "layer accounting/documents (the file is in accounting/rules)")}},
      {"the accounting rules include a window", "accounting/rules/UCT_Import.cpp",
       "#include \"system/data/SYS_Data.h\"\n#include \"system/ui/forms/SYS_Okno.h\"\n"
       "#include \"system/shell/SYS_Shell.h\"\n",
       {QStringLiteral("accounting/rules/UCT_Import.cpp:2: includes \"system/ui/forms/SYS_Okno.h\" of system/ui, which "
                       "accounting/rules may not include (the rules build no window)"),
        QStringLiteral("accounting/rules/UCT_Import.cpp:3: includes \"system/shell/SYS_Shell.h\" of system/shell, "
                       "which accounting/rules may not include (the rules build no window)")}},
      {"the posting engine includes an overview, a dialog and the posting dialog", "accounting/posting/UCT_Uctovanie.cpp",
       "#include \"accounting/posting/UCT_UctRiadky.h\"\n#include \"system/ui/dialogs/SYS_Teplomer.h\"\n"
       "#include \"system/ui/overview/SYS_Grid.h\"\n#include \"system/ui/dialogs/SYS_VyberForm.h\"\n"
       "#include \"accounting/posting/UCT_RozuctovanieForm.h\"\n",
       {QStringLiteral("accounting/posting/UCT_Uctovanie.cpp:3: includes \"system/ui/overview/SYS_Grid.h\" of "
                       "system/ui/overview, which accounting/posting/UCT_Uct* may not include (the posting engine "
                       "builds no window)"),
        QStringLiteral("accounting/posting/UCT_Uctovanie.cpp:4: includes \"system/ui/dialogs/SYS_VyberForm.h\" of "
                       "system/ui/dialogs/*Form.h, which accounting/posting/UCT_Uct* may not include (the posting "
                       "engine builds no window)"),
        QStringLiteral("accounting/posting/UCT_Uctovanie.cpp:5: includes \"accounting/posting/UCT_RozuctovanieForm.h\" "
                       "of accounting/posting/*Form.h, which accounting/posting/UCT_Uct* may not include (the posting "
                       "engine builds no window)")}},
      {"the posting's windows include windows", "accounting/posting/UCT_DennikPrehlad.cpp",
       "#include \"accounting/posting/UCT_Uctovanie.h\"\n#include \"system/ui/overview/SYS_Grid.h\"\n"
       "#include \"system/ui/forms/SYS_Okno.h\"\n",
       {}},
      {"a document includes a window", "accounting/documents/UCT_Doklad.cpp",
       "#include \"system/ui/forms/SYS_Okno.h\"\n#include \"accounting/rules/UCT_Pravidla.h\"\n", {}},
      {"the ledger includes the closing", "accounting/ledger/UCT_Stav.cpp",
       "#include \"accounting/posting/UCT_Dennik.h\"\n#include \"accounting/closing/UCT_Uzavierka.h\"\n",
       {QStringLiteral("accounting/ledger/UCT_Stav.cpp:2: includes \"accounting/closing/UCT_Uzavierka.h\" of the "
                       "higher layer accounting/closing (the file is in accounting/ledger)")}},
      {"a closing includes an overview of the ledger", "accounting/closing/UCT_Uzavierka.cpp",
       "#include \"accounting/ledger/UCT_Stav.h\"\n#include \"accounting/ledger/UCT_StavPrehlad.h\"\n",
       {QStringLiteral("accounting/closing/UCT_Uzavierka.cpp:2: includes \"accounting/ledger/UCT_StavPrehlad.h\" of "
                       "accounting/ledger/*Prehlad.h, which accounting/closing may not include (the closings use no "
                       "overview)")}},
      {"the windows of one rank include one another", "system/ui/overview/SYS_Prehlad.cpp",
       "#include \"system/ui/forms/SYS_Okno.h\"\n#include \"system/ui/dialogs/SYS_Text.h\"\n"
       "#include \"system/ui/functions/FNC_ParamForm.h\"\n#include \"system/ui/editors/SYS_Edit.h\"\n",
       {}},
      {"an editor includes an overview", "system/ui/editors/SYS_Edit.cpp",
       "#include \"system/ui/overview/SYS_Grid.h\"\n",
       {QStringLiteral("system/ui/editors/SYS_Edit.cpp:1: includes \"system/ui/overview/SYS_Grid.h\" of the higher "
                       "layer system/ui/overview (the file is in system/ui/editors)")}},
      {"a form includes a report window", "system/ui/forms/SYS_Tlac.cpp",
       "#include \"system/ui/report/SYS_ReportForm.h\"\n",
       {QStringLiteral("system/ui/forms/SYS_Tlac.cpp:1: includes \"system/ui/report/SYS_ReportForm.h\" of the higher "
                       "layer system/ui/report (the file is in system/ui/forms)")}},
      {"a commented include", "system/core/SYS_Pozn.h", "// #include \"system/ui/forms/SYS_Okno.h\"\n/*\n#include "
                                                        "\"system/ui/forms/SYS_Okno.h\"\n*/\n", {}},
      {"a module class named in a string", "system/ui/forms/SYS_Form.cpp",
       "bool b = s == \"x\";\nbool c = sTrieda == QLatin1String(\"TCIS_KontForm\");\n",
       {QStringLiteral("system/ui/forms/SYS_Form.cpp:2: names TCIS_KontForm, a class of the module codelists")}},
      {"a class of a module prefix not yet written", "system/ui/forms/SYS_Fa.cpp",
       "QStringList a{QStringLiteral(\"UCT_EZAVFORM\"), \"x\"};\nauto p = new TUCT_FirmaForm;\n",
       {QStringLiteral("system/ui/forms/SYS_Fa.cpp:1: names UCT_EZAVFORM, a class of the module accounting"),
        QStringLiteral("system/ui/forms/SYS_Fa.cpp:2: names TUCT_FirmaForm, a class of the module accounting")}},
      {"a module class of a prefix the framework shares", "system/ui/functions/SYS_Fn.cpp",
       "TFNC_ParamForm* p;\nTFNC_DoDBForm* q;\n",
       {QStringLiteral("system/ui/functions/SYS_Fn.cpp:2: names TFNC_DoDBForm, a class of the module codelists")}},
      {"module classes in comments", "system/data/SYS_Com.cpp", "int n; // unlike TCIS_KontForm\n/* TUCT_X */\n",
       {}},
      {"a module names its own and others' classes", "codelists/CIS_Druhy.cpp", "TCIS_KontForm* p; TUCT_X* q;\n", {}},
      {"a module folder without a place", "fakturacia/FAK_Faktura.h", "#include \"codelists/CIS_Kont.h\"\n",
       {QStringLiteral("fakturacia: a folder without a place in the layer order of tests/layers/LayerCheck.cpp")}},
      {"a framework folder without a layer", "system/extra/SYS_X.h", "\n",
       {QStringLiteral("system/extra: a folder without a place in the layer order of tests/layers/LayerCheck.cpp")}},
      {"an accounting folder without a place", "accounting/dph/UCT_X.h", "\n",
       {QStringLiteral("accounting/dph: a folder without a place in the layer order of tests/layers/LayerCheck.cpp")}},
      {"a file beside the layers of a folder", "system/ui/SYS_Mimo.h", "#pragma once\n",
       {QStringLiteral("system/ui/SYS_Mimo.h: a file outside the layer folders of system/ui")}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TTree t;
    // Makes SYS a framework prefix, so SYS names pass in framework files.
    t.Write("system/core/SYS_Jadro.h", "#pragma once\nclass TSYS_Jadro {};\n");
    t.Write("system/data/SYS_Data.h", "#pragma once\n#include \"system/core/SYS_Jadro.h\"\n");
    t.Write("system/report/REP_Zostava.h", "#pragma once\n");
    // Forms rank above the report layer, so this include is allowed; the REP_Tlac.cpp case tries
    // the opposite direction.
    t.Write("system/ui/forms/SYS_Okno.h", "#pragma once\n#include \"system/report/REP_Zostava.h\"\n");
    // Puts FNC among the framework's prefixes. Without this file only codelists would use FNC, and
    // TFNC_ParamForm in the SYS_Fn.cpp case would be reported as well.
    t.Write("system/ui/functions/FNC_ParamForm.h", "#pragma once\nclass TFNC_ParamForm : public QWidget {\n};\n");
    // The relative include case needs this file on disk: "../shell/SYS_Shell.h" is resolved beside
    // system/data/SYS_Iny.cpp only if the result exists. Otherwise the path keeps its "..",
    // matches no layer and gives no breach.
    t.Write("system/shell/SYS_Shell.h", "#pragma once\n#include \"system/ui/forms/SYS_Okno.h\"\n");
    // The file name alone ties UCT to accounting, which is how TUCT_FirmaForm is caught though no
    // header declares it. The forward declaration has no body, so TSYS_Grid does not become a
    // module class.
    t.Write("accounting/rules/UCT_Pravidla.h", "#pragma once\nbool JeMimoRoka();\nclass TSYS_Grid;\n");
    // Covers "final" and a brace on the next line in the class pattern. The nested TRiadok has no
    // underscore and is not collected.
    t.Write("codelists/CIS_Kont.h", "#pragma once\nclass TCIS_KontForm final : public TSYS_Okno\n{\n  struct TRiadok {};\n};\n");
    // FNC is shared with the framework, so this class is recognised by its full name from the
    // declaration, not by its prefix.
    t.Write("codelists/FNC_DoDBForm.h", "#pragma once\nclass TFNC_DoDBForm : public TFNC_ParamForm {};\n");
    // The collector skips app, so this file needs no place in the order and its includes are not
    // checked.
    t.Write("app/main.cpp", "#include \"codelists/CIS_Kont.h\"\n");
    // Shows that a breach found below comes from the case's file and not from the base tree.
    EXPECT_EQ(t.Violations(), QStringList()) << "the tree before the case";
    // This file's own name and classes also feed the prefix tables. In a folder without a place it
    // is not collected at all, so FAK_Faktura.h gives the folder breach only.
    t.Write(c.sPath, c.sText);
    // For SYS_Fa.cpp, UCT_EZAVFORM is found by its prefix UCT directly; TUCT_FirmaForm has the
    // prefix TUCT, which is unknown until the leading T is dropped. Both then lead to accounting,
    // the top folder, not accounting/rules.
    EXPECT_EQ(t.Violations(), c.aViolations);
  }
}

} // namespace
