// Panel appearances: bevels by style, colours and the background picture from the palette
// (found in the pictures folder in any case), appearances read and memorised, a form's standard
// parts prepared, and panels painted as they were set.
#include "FormsTestSupport.h"
#include "ScopedProcessContext.h"
#include "TestSupport.h"
#include "VbColor.h"
#include "VbFrame3D.h"
#include "VbGrid.h"
#include "VbLabel.h"

#include <QDir>
#include <QImage>

using namespace zv;
using zvtest::errorOf;

namespace {

// Each test gets a 9000 x 6000 twip form holding one panel named "spTit" and a SupFrm whose
// pictures folder is a fresh temporary folder.
struct FormPanels : ::testing::Test {
    ScopedProcessContext context;
    zvtest::TempDir dir;
    zvtest::TestForm form{9000, 6000};
    SupFrm frm;
    std::shared_ptr<VbFrame3D> panel =
        form.addControl<VbFrame3D>(QStringLiteral("spTit"), nullptr, VbFrame3D::Look::Panel);

    FormPanels() {
        // At 15 twips per pixel, 1500 x 600 twips is 100 x 40 pixels, the size
        // PanelsArePaintedAsSet checks the grab against.
        panel->move(0, 0, 1500, 600); // 100 x 40 pixels
        QString folder = dir.path();
        // Stores the temporary folder as the pictures folder; PicturesFolder reads it back by
        // passing an empty first argument.
        frm.ImgDir(QStringLiteral(" a "), folder);
    }
    // A picture of one colour, written as a Windows program would name it.
    QString picture(const QString& name, const QColor& colour) {
        // Pictures go in the "Fun" subfolder, where ImgFunFic resolves a picture's name.
        QDir().mkpath(dir.path(QStringLiteral("Fun")));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.path(QStringLiteral("Fun/") + name);
        // Checked here so that a failed write shows up as a save failure rather than as a picture
        // that later seems missing.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    // Memorises an entry and at once applies it to the panel. The name is copied because AspRegSp
    // rewrites it (trimmed and upper-cased).
    void apply(const QString& name, const QString& entry) {
        frm.AspMemVco(name, entry);
        QString n = name, part3D;
        frm.AspRegSp(n, panel, part3D);
    }
};

} // namespace

TEST_F(FormPanels, BevelLookByStyle) {
    panel->setBevelInner(0);
    panel->setBevelOuter(0);
    panel->setBorderWidth(5);
    frm.Sp3DExe(panel, 2, 1, 0);
    EXPECT_EQ(panel->bevelInner(), 1);
    EXPECT_EQ(panel->bevelOuter(), 2);
    EXPECT_EQ(panel->bevelWidth(), 2);
    EXPECT_EQ(panel->borderWidth(), 0);
    EXPECT_EQ(panel->font3D(), 0);
    frm.Sp3DExe(panel, 0, 1, 3); // other styles leave the bevels, and ignore the flag
    EXPECT_EQ(panel->bevelInner(), 1);
    EXPECT_EQ(panel->bevelOuter(), 2);
    EXPECT_EQ(panel->bevelWidth(), 1);
    EXPECT_EQ(panel->font3D(), 3);
    frm.Sp3DExe(panel, 4, 0, 0);
    EXPECT_EQ(panel->bevelInner(), 2);
    EXPECT_EQ(panel->bevelOuter(), 0);
}

TEST_F(FormPanels, AppearanceSetsColoursBevelsAndThePictureFoundInAnyCase) {
    // Saved as "Titulo.BMP" while the entry names "titulo.bmp". The panel still gets the file,
    // under the name it has on disk.
    const QString onDisk = picture(QStringLiteral("Titulo.BMP"), Qt::red);
    panel->setForeColor(vbRgb(1, 2, 3));
    frm.AspMemVco(QStringLiteral("titulo"), QStringLiteral(" H800000 +-+ 2,1,1 +titulo.bmp"));
    QString name = QStringLiteral(" Titulo "), part3D;
    frm.AspRegSp(name, panel, part3D);
    EXPECT_EQ(name, QStringLiteral("TITULO"));
    // The 3D part comes back as it stood between the separators, with its surrounding blanks.
    EXPECT_EQ(part3D, QStringLiteral(" 2,1,1 "));
    EXPECT_EQ(panel->backColor(), vbRgb(0, 0, 128));
    EXPECT_EQ(panel->foreColor(), vbRgb(1, 2, 3));
    EXPECT_EQ(panel->bevelWidth(), 2);
    EXPECT_EQ(panel->font3D(), 1);
    EXPECT_EQ(panel->pictureBackgroundStyle(), 2);
    EXPECT_EQ(panel->pictureBackgroundPath(), onDisk);

    // A picture that is not there leaves the one the panel has; no picture removes it.
    apply(QStringLiteral("OUTRO"), QStringLiteral("-+-+0,0,0+nenhum.bmp"));
    EXPECT_EQ(panel->pictureBackgroundPath(), onDisk);
    apply(QStringLiteral("LISO"), QStringLiteral("-+-+1,0,0+"));
    EXPECT_EQ(panel->pictureBackgroundPath(), QString());
    // An absent entry changes nothing.
    QString absent = QStringLiteral("nada"), part = QStringLiteral("kept");
    // Because "nada" was never memorised, the lookup finds nothing, and the out-parameter keeps
    // its "kept" value.
    frm.AspRegSp(absent, panel, part);
    EXPECT_EQ(part, QStringLiteral("kept"));
}

TEST_F(FormPanels, PicturesFolder) {
    QString folder;
    frm.ImgDir(QString(), folder);
    EXPECT_EQ(folder, dir.path());
    QString path;
    frm.ImgFunFic(QStringLiteral("a.bmp"), path);
    EXPECT_EQ(path, dir.path(QStringLiteral("Fun/a.bmp")));

    // "[BUS]": the provider's folder; without one, the picture is not found.
    SupFrm fresh;
    EXPECT_EQ(errorOf([&] { fresh.ImgFunFic(QStringLiteral("a.bmp"), path); }), 424);
    picture(QStringLiteral("a.bmp"), Qt::green);
    fresh.AspMemVco(QStringLiteral("P"), QStringLiteral("-+-+0,0,0+a.bmp"));
    QString name = QStringLiteral("P"), part3D;
    fresh.AspRegSp(name, panel, part3D);
    EXPECT_EQ(panel->pictureBackgroundPath(), QString());
    fresh.setDefaultImageFolder([&] { return dir.path(); });
    fresh.AspRegSp(name, panel, part3D);
    EXPECT_EQ(panel->pictureBackgroundPath(), dir.path(QStringLiteral("Fun/a.bmp")));
}

TEST_F(FormPanels, AppearancesReadAndMemorised) {
    panel->setBackColor(vbRgb(255, 0, 0));
    panel->setForeColor(0);
    // An empty value memorises the panel's current colours as a palette entry. The entry has
    // three-digit components, back colour first, then fore colour.
    frm.AspMemSp(QStringLiteral(" novo "), Variant(QString()), panel);
    EXPECT_EQ(frm.CorPalEnt(QStringLiteral("NOVO")), QStringLiteral("255,000,000+000,000,000+"));
    // A non-empty value adds the 3D part and the picture file after the colours.
    frm.AspMemSp(QStringLiteral("NOVO"), Variant(QStringLiteral("1,0,0+x.bmp")), panel);
    int32_t back = -1, fore = -1;
    QString name = QStringLiteral("novo"), part3D, file;
    frm.AspUsaSp(name, back, fore, part3D, file);
    EXPECT_EQ(name, QStringLiteral("NOVO"));
    EXPECT_EQ(back, vbRgb(255, 0, 0));
    EXPECT_EQ(fore, 0);
    EXPECT_EQ(part3D, QStringLiteral("1,0,0"));
    EXPECT_EQ(file, QStringLiteral("x.bmp"));
    QString absent = QStringLiteral("X");
    // An unknown name leaves every output as it was, so the file from the last lookup remains.
    frm.AspUsaSp(absent, back, fore, part3D, file);
    EXPECT_EQ(file, QStringLiteral("x.bmp"));
}

TEST_F(FormPanels, StandardPartsOfAFormLackingSomeArePrepared) {
    auto interior =
        form.addControl<VbFrame3D>(QStringLiteral("spInt"), nullptr, VbFrame3D::Look::Panel);
    interior->setCaption(QStringLiteral("texto"));
    auto info = form.addControl<VbLabel>(QStringLiteral("inplbmsg"));
    frm.CorMemVco(QLatin1String(SupFrm::kFormEntry), QStringLiteral("10,20,30+-"));
    frm.AspMemVco(QLatin1String(SupFrm::kTitleEntry), QStringLiteral("0,0,255+-+3,0,0+"));
    frm.AspMemVco(QLatin1String(SupFrm::kInteriorEntry), QStringLiteral("0,255,0+-+1,0,0+"));
    frm.CorMemVco(QLatin1String(SupFrm::kInfoEntry), QStringLiteral("-+0,0,128"));
    // The parts are found by control name: the form takes the form entry, "spTit" the title entry,
    // "spInt" the interior entry (its caption is cleared) and "inplbmsg" the info entry's fore
    // colour. Parts the form lacks are skipped without error.
    frm.FrmPrpAsp(&form); // no "spSis", no "inplbinf", no "tbOpc"
    EXPECT_EQ(form.backColor(), vbRgb(10, 20, 30));
    EXPECT_EQ(panel->backColor(), vbRgb(0, 0, 255));
    EXPECT_EQ(panel->bevelInner(), 1);
    EXPECT_EQ(panel->bevelOuter(), 0);
    EXPECT_EQ(interior->backColor(), vbRgb(0, 255, 0));
    EXPECT_EQ(interior->caption(), QString());
    EXPECT_EQ(info->foreColor(), vbRgb(0, 0, 128));
}

TEST_F(FormPanels, TheOptionGridTakesBothColoursOfTheFormsEntry) {
    auto grid = form.addControl<VbGrid>(QStringLiteral("tbOpc"));
    // The grid "tbOpc" takes both colours from the form entry, back and fore.
    frm.CorMemVco(QLatin1String(SupFrm::kFormEntry), QStringLiteral("10,20,30+0,0,128"));
    frm.FrmPrpAsp(&form);
    EXPECT_EQ(grid->grid()->backColor(), vbRgb(10, 20, 30));
    EXPECT_EQ(grid->grid()->foreColor(), vbRgb(0, 0, 128));
}

TEST_F(FormPanels, PanelsArePaintedAsSet) {
    picture(QStringLiteral("fundo.bmp"), QColor(255, 0, 0));
    panel->setCaption(QString());
    apply(QStringLiteral("AZUL"), QStringLiteral("0,0,255+-+1,0,0+"));
    // The form is shown and settled first so that the grab paints the panel at its real size.
    zvtest::showAndSettle(form);
    QImage plain = panel->widget()->grab().toImage();
    ASSERT_EQ(plain.size(), QSize(100, 40));
    // With a bevel width of 1, pixel 0 is the outer bevel and pixel 1 the inner one, so the face
    // colour starts at pixel 2.
    EXPECT_EQ(QColor(plain.pixel(50, 20)), QColor(0, 0, 255)); // the face
    EXPECT_NE(QColor(plain.pixel(0, 0)), QColor(0, 0, 255));   // the outer bevel
    EXPECT_NE(QColor(plain.pixel(1, 1)), QColor(0, 0, 255));   // the inner bevel
    EXPECT_EQ(QColor(plain.pixel(2, 2)), QColor(0, 0, 255));

    // With a width of 2 the bevels cover pixels 0 to 3. The 8 x 8 red picture is stretched over
    // everything inside them.
    apply(QStringLiteral("FUNDO"), QStringLiteral("0,0,255+-+2,1,0+fundo.bmp"));
    QImage pictured = panel->widget()->grab().toImage();
    EXPECT_EQ(QColor(pictured.pixel(50, 20)), QColor(255, 0, 0)); // stretched over the inside
    EXPECT_EQ(QColor(pictured.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_NE(QColor(pictured.pixel(1, 1)), QColor(255, 0, 0)); // two-pixel bevels around it
    EXPECT_NE(QColor(pictured.pixel(3, 3)), QColor(255, 0, 0));
}
