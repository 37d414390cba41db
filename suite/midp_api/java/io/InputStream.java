// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.io;

public abstract class InputStream {
    public InputStream() {
    }

    public abstract int read() throws IOException;

    public void close() throws IOException {
        throw new RuntimeException();
    }
}
