// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public final class Class {
    private Class() {
    }

    public String getName() {
        throw new RuntimeException();
    }

    public java.io.InputStream getResourceAsStream(String name) {
        throw new RuntimeException();
    }
}
