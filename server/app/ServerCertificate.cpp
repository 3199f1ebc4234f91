/*
 * Gives the server a usable TLS key and certificate pair in a folder, keeping the pair on disk
 * when it passes the checks and making a new one when it does not. EnsureIn drives it: IsUsable
 * reads both files, and on a refusal Make builds a self-signed P-256 certificate and writes both
 * files through WriteFile. The new pair is then read back through IsUsable before it is handed
 * out. OpenSSL and file failures on the making path go through Check, which throws.
 */
#include "server/app/ServerCertificate.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

namespace gs {

namespace {

struct X509Free {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using CertPtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("server certificate: ") + what);
}

// A file that does not open and one that holds no PEM certificate both come back as null, so
// IsUsable treats them alike.
CertPtr ReadCert(const std::filesystem::path& file) {
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  CertPtr cert(PEM_read_X509(in, nullptr, nullptr, nullptr));
  std::fclose(in);
  return cert;
}

KeyPtr ReadKey(const std::filesystem::path& file) {
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  KeyPtr key(PEM_read_PrivateKey(in, nullptr, nullptr, nullptr));
  std::fclose(in);
  return key;
}

bool IsUsable(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
  CertPtr cert = ReadCert(certFile);
  KeyPtr key = ReadKey(keyFile);
  if (!cert || !key) return false;
  if (X509_check_private_key(cert.get(), key.get()) != 1) return false;
  // Still valid tomorrow, so a running server does not cross its end.
  std::time_t tomorrow = std::time(nullptr) + 86400;
  // Both comparisons return 0 for a time that cannot be read, so a malformed date also makes the
  // pair unusable.
  return X509_cmp_time(X509_get0_notAfter(cert.get()), &tomorrow) > 0 &&
         X509_cmp_current_time(X509_get0_notBefore(cert.get())) < 0;
}

// The certificate is passed as both issuer and subject because it signs itself. The "hash"
// identifier is computed from its public key, so X509_set_pubkey must come before this call.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(extension != nullptr, "extension");
  const int added = X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
  Check(added == 1, "adding an extension");
}

// Writes through a new file of the given mode, then renames it into place.
void WriteFile(const std::filesystem::path& file, mode_t mode, const std::function<int(FILE*)>& write) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  ::unlink(temporary.c_str());
  // O_EXCL insists on a file created here, after the unlink above has removed any leftover from an
  // interrupted run.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  Check(fd >= 0, "creating a file in the data folder");
  Check(::fchmod(fd, mode) == 0, "setting the file mode");  // the umask must not widen or narrow it
  FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    Check(false, "opening a file in the data folder");
  }
  const int written = write(out);
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool flushed = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  const bool closed = std::fclose(out) == 0;
  if (written != 1 || !flushed || !closed) {
    ::unlink(temporary.c_str());
    Check(false, "writing a PEM file");
  }
  // The temporary file lies in the same folder, so the rename replaces an old file in one step.
  Check(std::rename(temporary.c_str(), file.c_str()) == 0, "renaming a PEM file into place");
}

void Make(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
  KeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  CertPtr cert(X509_new());
  Check(cert != nullptr, "certificate");
  // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
  Check(X509_set_version(cert.get(), 2) == 1, "version");
  unsigned char serial[8];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial number");
  serial[0] &= 0x7F;  // a positive serial
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  Check(number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get())) != nullptr, "serial");
  BN_free(number);
  // Starting an hour back lets the new certificate pass the notBefore test at once, even for a
  // clock slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(ServerCertificate::VALID_DAYS) * 86400);
  Check(X509_set_pubkey(cert.get(), key.get()) == 1, "public key");
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                             0);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("zombie-survival local server"),
                             -1, -1, 0);
  Check(X509_set_issuer_name(cert.get(), name) == 1, "issuer");
  // Being an authority lets the certificate vouch for itself; pathlen:0 allows no further
  // authority beneath it.
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

  // The key first: a certificate never sits next to a key that is not its own
  // for longer than the two renames.
  WriteFile(keyFile, 0600, [&](FILE* out) {
    return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  // If this write fails, the new key stands beside an old certificate or none. IsUsable refuses
  // that pair, so the next EnsureIn makes both again.
  WriteFile(certFile, 0644, [&](FILE* out) { return PEM_write_X509(out, cert.get()); });
}

}  // namespace

// The folder must already exist: WriteFile creates files but no directories, so a missing one ends
// in an exception.
ServerCertificate ServerCertificate::EnsureIn(const std::filesystem::path& folder) {
  ServerCertificate result{folder / CERT_FILE, folder / KEY_FILE, false};
  if (IsUsable(result.certFile, result.keyFile)) {
    // An older key file may have been left readable by others.
    ::chmod(result.keyFile.c_str(), 0600);
    return result;
  }
  Make(result.certFile, result.keyFile);
  Check(IsUsable(result.certFile, result.keyFile), "the new pair does not load");
  result.created = true;
  eng::Log::Info("[server] made a new certificate for localhost: " + result.certFile.string());
  return result;
}

}  // namespace gs
