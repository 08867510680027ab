#include "dv/av_library.h"

#include <dlfcn.h>

namespace vindral {
namespace {

std::string LoaderError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

/// Opens the libraries and takes the functions, keeping the first error in the loader's words.
struct Loader {
    AvLibrary functions{};
    std::string error;

    void* Open(const char* name) {
        if (!error.empty()) return nullptr;
        void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!library) error = LoaderError();
        return library;
    }

    template <class Function>
    void Take(void* library, const char* name, Function& function) {
        if (!library || !error.empty()) return;
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) error = LoaderError();
    }
};

#define VINDRAL_TAKE(library, name) loader.Take(library, #name, loader.functions.name)

/// The libraries stay loaded for the rest of the process: the functions are used until it ends.
Loader Load() {
    Loader loader;
    void* const util = loader.Open(kAvUtilLibrary);
    void* const codec = loader.Open(kAvCodecLibrary);
    VINDRAL_TAKE(codec, avcodec_find_decoder);
    VINDRAL_TAKE(codec, avcodec_find_encoder);
    VINDRAL_TAKE(codec, avcodec_alloc_context3);
    VINDRAL_TAKE(codec, avcodec_free_context);
    VINDRAL_TAKE(codec, avcodec_open2);
    VINDRAL_TAKE(codec, avcodec_send_packet);
    VINDRAL_TAKE(codec, avcodec_receive_frame);
    VINDRAL_TAKE(codec, avcodec_send_frame);
    VINDRAL_TAKE(codec, avcodec_receive_packet);
    VINDRAL_TAKE(codec, av_packet_alloc);
    VINDRAL_TAKE(codec, av_packet_free);
    VINDRAL_TAKE(codec, av_new_packet);
    VINDRAL_TAKE(util, av_frame_alloc);
    VINDRAL_TAKE(util, av_frame_free);
    VINDRAL_TAKE(util, av_frame_get_buffer);
    VINDRAL_TAKE(util, av_frame_make_writable);
    VINDRAL_TAKE(util, av_buffer_pool_init);
    VINDRAL_TAKE(util, av_buffer_pool_get);
    VINDRAL_TAKE(util, av_buffer_pool_uninit);
    return loader;
}

#undef VINDRAL_TAKE

/// Never destroyed, so that a thread still decoding as the process ends finds it whole.
const Loader& Loaded() {
    static const Loader& loaded = *new Loader(Load());
    return loaded;
}

}  // namespace

const AvLibrary* LoadAvLibrary() {
    const Loader& loaded = Loaded();
    return loaded.error.empty() ? &loaded.functions : nullptr;
}

std::string AvLibraryError() { return Loaded().error; }

}  // namespace vindral
