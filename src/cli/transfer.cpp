#include "cli/transfer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "calc/recalc.h"
#include "cli/json_problem.h"
#include "cli/return_json.h"
#include "forms/formhdlr.h"
#include "frame/frame.h"
#include "returns/returns.h"
#include "platform/dosfs.h"

namespace cli {
namespace {

int fail(Streams& streams, const std::string& where, const std::string& why) {
  streams.err << "ca94: " << where << ": " << why << "\n";
  return 1;
}

// The return file NAME names: a directory (none: the current one) and a return name of up to
// 8 characters, with ".CA4" or without an extension.
std::optional<ReturnFile> target_of(const std::string& name) {
  std::filesystem::path path(name);
  std::string base = path.filename().string();
  std::string upper;
  for (char c : base) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper.ends_with(".CA4")) base.resize(base.size() - 4);
  if (base.empty() || base.size() > static_cast<size_t>(returns::kFileNameLength) || !returns::valid_file_name(base) ||
      base.find(' ') != std::string::npos)
    return std::nullopt;
  std::error_code error;
  std::filesystem::path host = std::filesystem::absolute(path.parent_path() / (base + ".CA4"), error);
  if (error) return std::nullopt;
  return ReturnFile{name, host, base, ".CA4", std::string()};
}

}  // namespace

int export_return(const Setup& setup, const std::string& file, Streams& streams) {
  FileList list = return_files({file});
  if (list.size() != 1) return fail(streams, file, "export takes one return file, not a directory");
  ReturnFile named = list.file(0);
  if (!named.problem.empty()) return fail(streams, file, named.problem);
  Worker worker(setup);
  if (!worker.failure().empty()) return fail(streams, file, worker.failure());
  if (std::string why = worker.load(named); !why.empty()) return fail(streams, file, why);
  streams.out << return_json(worker.program()).dump(2) << "\n" << std::flush;
  return 0;
}

int import_return(const Setup& setup, const std::string& json_file, const std::string& name, bool replace,
                  Streams& streams) {
  std::optional<ReturnFile> target = target_of(name);
  if (!target) return fail(streams, name, "not a return name (a DOS name of up to 8 characters, without blanks)");
  std::ifstream in(json_file, std::ios::binary);
  if (!in) return fail(streams, json_file, "cannot read the file (" + std::string(std::strerror(errno)) + ")");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    return fail(streams, json_file, "not JSON: " + json_parse_problem(e));
  }

  Worker worker(setup);
  if (!worker.failure().empty()) return fail(streams, json_file, worker.failure());
  Program& p = worker.program();
  std::string directory = worker.directory_of(*target);
  std::string path = platform::make_path(directory, target->name, target->extension);
  if (!std::filesystem::is_directory(target->host.parent_path()))
    return fail(streams, name, "the directory does not exist");
  if (!replace && p.fs.exists(path)) return fail(streams, name, "the return file exists; --replace replaces it");
  if (!frame::prepare_temp_file(p, '1')) return fail(streams, json_file, worker.message("no temp storage file"));
  frame::clear_return_state(p);

  std::vector<uint8_t> image;
  bool has_results = false;
  if (std::string why = return_image(p, j, image, has_results); !why.empty()) return fail(streams, json_file, why);
  if (!returns::load_return_image(p, image).ok())
    return fail(streams, json_file,
                "the form copies do not hold together (a parent copy, a next copy or a depth is wrong, or a "
                "form has more copies than it may)");
  // JSON without results comes from other software: a new return, with the forms that every new
  // return of its main form starts with. Every return is computed before it is saved, so what
  // was edited in the JSON reaches the lines computed from it; a return as the program saved it
  // computes to itself.
  if (!has_results) forms::add_new_return_copies(p);
  calc::recalc_all(p);
  std::string padded = target->name;
  padded.resize(returns::kFileNameLength, ' ');
  p.session.return_file_name = padded;
  if (!returns::replace_with_new(p, directory, target->name, target->extension).ok())
    return fail(streams, name, "not saved: " + worker.message("the save failed"));
  std::optional<std::string> host = p.fs.host_path(path);
  streams.out << (host ? *host : target->host.string()) << "\n" << std::flush;
  return 0;
}

}  // namespace cli
