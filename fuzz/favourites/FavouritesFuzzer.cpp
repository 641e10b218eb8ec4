// A favourites text through the version reader, the file check and the
// upgrade that re-types its nodes against a small organisation. Oracle: the
// upgrade of a text that parses is a text that parses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/DGroupParser.h"
#include "ui/DeviceTree/FavouriteXml.h"

namespace {

const char kOrganisation[] =
    "<Organization><Department coding=\"001\" name=\"Root\"><Device id=\"10\"/></Department>"
    "<Devices MaxDevID=\"10\"><Device id=\"10\" type=\"65537\" name=\"Enc\" unitnum=\"1\">"
    "<UnitNodes type=\"1\" index=\"0\" channelnum=\"1\"><Channel id=\"10$1$0$1\" name=\"Cam\"/></UnitNodes>"
    "</Device></Devices></Organization>";

Zqo::DGroupParser* Store()
{
    static Zqo::DGroupParser* store = [] {
        auto* s = new Zqo::DGroupParser;
        std::string text(kOrganisation);
        s->LoadBuffer(&text[0], int(text.size()), 1);
        return s;
    }();
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Wyn::GetFavouriteVersion(text.c_str());
    std::string why;
    Wyn::IsFavouritesFileText(text.c_str(), &why);
    qbx::DStr out;
    Wyn::UpgradeFavouriteText(text.c_str(), Store(), out);
    pugi::xml_document in, upgraded;
    if (in.load_string(text.c_str()) && !upgraded.load_string(out.c_str()))
        abort();
    return 0;
}
