// The pages' drawings: compiled from the laser sources, sent by Laser mode at the start of
// every page that has one, and drawn by the PDF file beneath the values, with the return's
// document information and outline, the same bytes for the same return, and a file that
// qpdf finds sound.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "print/page_drawing.h"
#include "print/print.h"
#include "support/worksheet_return.h"
#include "tools/compiler.h"
#include "support/pdf_text.h"

using testing_support::WorksheetReturn;

using testing_support::command_output;

namespace {

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The whole return printed by the settings: into PRINTED.LDT, or PRINTED.PDF with to_pdf.
std::string print_whole(WorksheetReturn& w, char mode, bool to_pdf, char blank_pages = 'N') {
  Program& p = w.p();
  std::string& d = p.options.print_settings;
  d[print::kPrintKind] = '1';
  d[print::kPrintMode] = d[print::kAlternateMode] = mode;
  d[print::kCopies] = '1';
  d[print::kPrintWorksheets] = 'Y';
  d[print::kCopiesPerForm] = 'N';
  d[print::kToPrinter] = 'N';
  d[print::kBlankPages] = blank_pages;
  d[print::kPausePages] = 'N';
  d[print::kToPdf] = to_pdf ? 'Y' : 'N';
  p.session.return_file_name = "PRINTED ";
  calc::load_copy(p, 0);
  print::PrintContext c{p, p.print};
  const std::string name = to_pdf ? "PRINTED.PDF" : "PRINTED.LDT";
  print::print_return(c, "C:\\" + name);
  print::close_print_output(c);
  return w.fx.file(name);
}

TEST(DrawingCompiler, WritesEachItemInTheMergeFilesDotsWithItsTypefaceAndText) {
  compiler::Diagnostics problems;
  std::optional<std::string> drawing = compiler::compile_drawing_file(
      {"t.hp.txt",
       "pcl ESC \"E\"\n"
       "text 2 5 \"Tax\"\n"
       "font times 10 bold\n"
       "text 3 4 \"Schedule CA (540)\"\n"
       "rule 2 3 4 3\n"
       "shade 1 3 3 10\n"
       "box 3 66 66\n"},
      problems);
  ASSERT_TRUE(drawing) << (problems.empty() ? "" : problems[0].format());
  EXPECT_EQ(*drawing,
            "text 60 50 mono 12 regular Tax\n"
            "text 30 100 serif 10 bold Schedule CA (540)\n"
            "rule 0 62 60 3\n"
            "shade 0 -38 30 50 10\n"
            "box 1884 62 42 50 2\n");
  std::optional<print::PageDrawing> read = print::parse_drawing(*drawing);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->items.size(), 5u);
  EXPECT_EQ(read->items[1].text, "Schedule CA (540)");
  EXPECT_EQ(read->items[1].face, "serif");
  EXPECT_TRUE(read->items[1].bold);
  EXPECT_EQ(read->items[4].kind, print::DrawingItem::kBox);
  EXPECT_EQ(read->items[4].weight, 2);
  EXPECT_FALSE(print::parse_drawing("circle 1 2 3\n"));
  EXPECT_EQ(print::drawing_name("CACA  ", '2'), "CACAP2");
}

// A supporting form prints over its form image in Laser mode as soon as its page has a merge
// file, named by the form and the page: nothing in its print file names it.
TEST(LaserDrawings, EveryPageWithAMergeFileStartsWithItsImage) {
  WorksheetReturn w(1);
  int schedule = w.attach(forms::kScheduleCa);
  w.set(schedule, forms::schedule_ca::kWagesAddition, 123456);
  w.fx.session.write_file("CACAP1.HP", "<CA page 1>");
  w.fx.session.write_file("CACAP2.HP", "<CA page 2>");
  std::string out = print_whole(w, '3', false, 'Y');
  for (const char* image : {"<CA page 1>", "<CA page 2>"}) {
    EXPECT_EQ(count_of(out, image), 1u) << image;
    size_t at = out.find(image);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(out[at - 1], '\f') << image;
  }
  EXPECT_LT(out.find("<CA page 1>"), out.find("<CA page 2>"));
  EXPECT_NE(out.find("1,234.56", out.find("<CA page 1>")), std::string::npos);
  // The main forms' pages keep their images, and Draft sends none.
  EXPECT_EQ(count_of(out, w.fx.file("CA540P1.HP")), 1u);
  std::string draft = print_whole(w, '1', false);
  EXPECT_EQ(draft.find("<CA page"), std::string::npos);
  EXPECT_EQ(draft.find("\x1b&f0S"), std::string::npos);
}

// A worksheet prints over its form image in Laser mode too; in Draft it stays the listing.
TEST(LaserDrawings, AWorksheetPageStartsWithItsImageInLaserMode) {
  WorksheetReturn w(1);
  int notes = w.attach(forms::kNotesWorksheet);
  w.set_text(notes, 0, "CALL THE CLIENT");
  w.fx.session.write_file("CANOTEP1.HP", "<notes page 1>");
  std::string out = print_whole(w, '3', false);
  size_t at = out.find("<notes page 1>");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out[at - 1], '\f');
  EXPECT_NE(out.find("CALL THE CLIENT", at), std::string::npos);
  std::string draft = print_whole(w, '1', false);
  EXPECT_EQ(draft.find("<notes page"), std::string::npos);
  EXPECT_NE(draft.find("CALL THE CLIENT"), std::string::npos);
}

using Word = testing_support::PdfWord;

std::vector<std::vector<Word>> words_of(const std::string& pdf) { return testing_support::pdf_words(pdf); }

TEST(PdfDrawings, ADrawnPageHasTheFormsCaptionsAndValuesWithoutTheListingsGuides) {
  WorksheetReturn w(1);
  w.main().set_text(forms::form540::kFirstName, "JOHN");
  w.main().set_amount(forms::form540::kStateWages, 5243100);
  w.recalc();
  print_whole(w, '1', true);
  std::string pdf = (w.fx.session.dir() / "PRINTED.PDF").string();
  std::string page1 = command_output("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  EXPECT_NE(page1.find("Filing status"), std::string::npos) << page1;
  EXPECT_NE(page1.find("52,431.00"), std::string::npos);
  EXPECT_NE(page1.find("JOHN"), std::string::npos);
  EXPECT_EQ(page1.find('|'), std::string::npos);
  EXPECT_EQ(page1.find(". . ."), std::string::npos);
  std::string fonts = command_output("pdffonts '" + pdf + "'");
  for (const char* font : {"DejaVuSans ", "DejaVuSans-Bold", "DejaVuSansMono"})
    EXPECT_NE(fonts.find(font), std::string::npos) << font << "\n" << fonts;

  // Drawn at 72 dots an inch: the shaded headings are grey, the rules and values black.
  std::string image = command_output("pdftoppm -r 72 -gray -f 1 -l 1 '" + pdf + "'");
  ASSERT_EQ(image.rfind("P5", 0), 0u);
  std::istringstream header(image);
  std::string magic;
  int width = 0, height = 0, max = 0;
  header >> magic >> width >> height >> max;
  std::string pixels = image.substr(image.size() - static_cast<size_t>(width * height));
  int black = 0, grey = 0;
  for (unsigned char px : pixels) {
    if (px < 80) ++black;
    else if (px >= 200 && px < 240) ++grey;
  }
  EXPECT_GT(black, 1000);
  EXPECT_GT(grey, 1000);
}

TEST(PdfDrawings, DocumentInformationAnOutlineEntryPerCopyAndTheSameBytesEachTime) {
  WorksheetReturn w(1);
  w.main().set_text(forms::form540::kFirstName, "JOHN");
  w.main().set_text(forms::form540::kLastName, "SMITH");
  w.main().set_ch(forms::form540::kUsePreparerConfiguration, 'N');
  w.main().set_text(forms::form540::kFirstPreparerText, "ANNA PREPARER");
  // Named from their values, as leaving each copy would name it.
  for (const char* child : {"JANE", "PAUL"}) {
    int copy = w.attach(forms::kFtb3803);
    w.set_text(copy, forms::ftb3803::kChildName, child);
  }
  w.set(w.attach(forms::kScheduleCa), forms::schedule_ca::kWagesAddition, 123456);
  w.recalc();
  std::string first = print_whole(w, '1', true);
  std::string again = print_whole(w, '1', true);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.find("CreationDate"), std::string::npos);
  std::string pdf = (w.fx.session.dir() / "PRINTED.PDF").string();
  std::string info = command_output("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Title:           1994 California return - JOHN SMITH\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Author:          ANNA PREPARER\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         ca94 "), std::string::npos) << info;
  std::string outline = command_output("qpdf --json --json-key=outlines '" + pdf + "'");
  size_t form = outline.find("\"Form 540\""), ca = outline.find("\"Schedule CA (540)\""),
         jane = outline.find("\"FTB 3803 - JANE\""), paul = outline.find("\"FTB 3803 - PAUL\"");
  EXPECT_NE(form, std::string::npos) << outline;
  EXPECT_NE(jane, std::string::npos) << outline;
  EXPECT_NE(paul, std::string::npos) << outline;
  EXPECT_NE(ca, std::string::npos) << outline;
  // and the screening worksheet that every new return holds: five copies printed.
  EXPECT_EQ(count_of(outline, "\"title\""), 5u) << outline;
  EXPECT_NE(command_output("qpdf --check '" + pdf + "' 2>&1").find("No syntax or stream encoding errors"),
            std::string::npos);
}

// The pages the PDF job lays out, with their drawings.
std::vector<print::PrintedPage> laid_out_pages(WorksheetReturn& w, char blank_pages = 'N') {
  Program& p = w.p();
  std::string& d = p.options.print_settings;
  d[print::kPrintKind] = d[print::kPrintMode] = d[print::kAlternateMode] = d[print::kCopies] = '1';
  d[print::kPrintWorksheets] = 'Y';
  d[print::kCopiesPerForm] = d[print::kPausePages] = 'N';
  d[print::kBlankPages] = blank_pages;
  d[print::kToPdf] = 'Y';
  p.session.return_file_name = "PRINTED ";
  calc::load_copy(p, 0);
  print::PrintContext c{p, p.print};
  print::print_return(c, "C:\\PRINTED.PDF");
  std::vector<print::PrintedPage> pages = p.print.job.pages.pages();
  print::close_print_output(c);
  return pages;
}

std::string text_of(const print::PrintedPage& page) {
  std::string all;
  for (const std::string& l : page.lines) all += l + "\n";
  return all;
}

// The statement page's and the depreciation statement's drawings carry their headings, rules
// and bars: over them only the values print (and the statement's row numbers).
TEST(PdfDrawings, StatementPagesOverTheirDrawingsPrintTheirValuesAlone) {
  WorksheetReturn w(1);
  w.main().set_text(forms::form540::kFirstName, "JOHN");
  int statement = forms::add_copy(w.p(), forms::kStatementForm, 0, forms::form540::kWithholding);
  w.fx.open_copy(statement);
  w.set_text(statement, 2, "WITHHOLDING");
  w.set_text(statement, 3, "FIRST EMPLOYER");
  w.set(statement, 4, 123456);
  int asset = w.add_asset(w.add_business());
  w.set_text(asset, forms::depreciation_asset::kDescription, "DRILL PRESS");
  w.set(asset, forms::depreciation_asset::kCost, 250000);
  w.recalc();
  const std::string drawing = "text 0 50 sans 12 bold A DRAWN HEADING\n";
  w.fx.session.write_file("CASTMTP1.DRW", drawing);
  w.fx.session.write_file("CADEPAP3.DRW", drawing);  // the business worksheet's page of the statement
  const print::PrintedPage *statement_page = nullptr, *asset_page = nullptr;
  std::vector<print::PrintedPage> pages = laid_out_pages(w);
  for (const print::PrintedPage& page : pages) {
    if (text_of(page).find("FIRST EMPLOYER") != std::string::npos) statement_page = &page;
    if (text_of(page).find("DRILL PRESS") != std::string::npos) asset_page = &page;
  }
  ASSERT_TRUE(statement_page && asset_page);
  ASSERT_TRUE(statement_page->drawing && asset_page->drawing);
  EXPECT_EQ(statement_page->drawing->name, "CASTMTP1");
  EXPECT_EQ(asset_page->drawing->name, "CADEPAP3");
  std::string statement_text = text_of(*statement_page), asset_text = text_of(*asset_page);
  EXPECT_EQ(statement_text.find("Other Supporting Detail"), std::string::npos) << statement_text;
  EXPECT_NE(statement_text.find("JOHN"), std::string::npos);
  EXPECT_NE(statement_text.find("1,234.56"), std::string::npos);
  EXPECT_EQ(asset_text.find("Statement of California Depreciation"), std::string::npos) << asset_text;
  EXPECT_EQ(asset_text.find('|'), std::string::npos);
  EXPECT_NE(asset_text.find(" 1."), std::string::npos);
  EXPECT_NE(asset_text.find("2,500.00"), std::string::npos);
}

// A form whose first page has no drawing and its second one has: in Draft mode the first page
// is still the Draft page, its captions and values in black, and the second the drawing.
TEST(PdfDrawings, APageWithoutADrawingOfADrawnFormKeepsItsDraftPage) {
  WorksheetReturn w(1);
  int schedule = w.attach(forms::kScheduleCa);
  w.set(schedule, forms::schedule_ca::kWagesAddition, 123456);
  std::filesystem::remove(w.fx.session.dir() / "CACAP1.DRW");
  w.fx.session.write_file("CACAP2.DRW", "text 0 50 sans 12 bold A DRAWN PAGE\n");
  std::vector<print::PrintedPage> pages = laid_out_pages(w, 'Y');
  const print::PrintedPage *first = nullptr, *second = nullptr;
  for (const print::PrintedPage& page : pages) {
    std::string captions;
    for (const std::string& l : page.underlay) captions += l + "\n";
    if (captions.find("Schedule CA (540)") != std::string::npos && captions.find("Page 1") != std::string::npos) first = &page;
    if (page.drawing && page.drawing->name == "CACAP2") second = &page;
  }
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->drawing);
  EXPECT_TRUE(first->underlay_printed);
  EXPECT_NE(text_of(*first).find("1,234.56"), std::string::npos) << text_of(*first);
  // The drawn page holds the values alone: its Draft texts are the drawing's.
  EXPECT_EQ(text_of(*second).find("Schedule CA"), std::string::npos) << text_of(*second);
}

}  // namespace
