#include "qbx/DMD5.h"
#include "qbx/DPrintLog.h"

#include <openssl/evp.h>

namespace qbx {

struct DMD5::Impl {
    EVP_MD_CTX* ctx = nullptr;
};

DMD5::DMD5() : d(new Impl)
{
    d->ctx = EVP_MD_CTX_new();
    Init();
}

DMD5::~DMD5()
{
    EVP_MD_CTX_free(d->ctx);
    delete d;
}

void DMD5::Init()
{
    if (d->ctx)
        EVP_DigestInit_ex(d->ctx, EVP_md5(), nullptr);
}

void DMD5::Update(const void* data, size_t len)
{
    if (d->ctx && data && len)
        EVP_DigestUpdate(d->ctx, data, len);
}

void DMD5::Final(unsigned char digest[16])
{
    unsigned int n = 16;
    if (!d->ctx || !digest || EVP_DigestFinal_ex(d->ctx, digest, &n) != 1) {
        QBX_ERROR("qbx", "MD5: digest failed");
        if (digest)
            for (int i = 0; i < 16; ++i)
                digest[i] = 0;
    }
    Init();
}

int DMD5::HexDigest(const void* data, size_t len, char* out, size_t outSize)
{
    if (!out || outSize < 33 || (!data && len)) {
        QBX_ERROR("qbx", "MD5: bad arguments");
        if (out && outSize)
            out[0] = '\0';
        return -1;
    }
    DMD5 md5;
    md5.Update(data, len);
    unsigned char digest[16];
    md5.Final(digest);
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    out[32] = '\0';
    return 0;
}

std::string DMD5::HexDigest(const std::string& text)
{
    char out[33];
    HexDigest(text.data(), text.size(), out, sizeof out);
    return out;
}

} // namespace qbx
