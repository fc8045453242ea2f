#ifdef __SANITIZE_ADDRESS__

// Mesa keeps memory in its drivers' static fields. Once SDL unloads a driver, the leak checker would see that as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
